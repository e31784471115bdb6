#pragma once

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"

class BodyModel;

namespace content {

/// The height of the body's middle above the road.
inline constexpr float BodyHeight = 0.85f;

enum class BodySkin { Grown, Mini };

/// How much longer than the first a stretch level's model is at the same scale.
float BodyGrowth(int stretchLevel);

/// The jelly body of one stretch level, running from the parent's origin towards +z. Its eyes follow the motion of `mover`.
BodyModel& AddBodyModel(GameObject& parent, GameObject& mover, int stretchLevel, BodySkin skin);

/// The tail that closes any of the models, behind the parent's origin.
GameObject& AddBodyTail(GameObject& parent, BodySkin skin);

}  // namespace content
