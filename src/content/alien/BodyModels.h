#pragma once

#include "platform/scene/GameObject.h"

class BodyModel;

namespace content {

/// The height of the body's middle above the road.
inline constexpr float BodyHeight = 0.92f;

enum class BodySkin { Grown, Mini };

/// How much larger than the first a stretch level's body is.
float BodyGrowth(int stretchLevel);

/// The jelly body of one stretch level, with its tail at the origin of `tailPivot` and its head towards +z.
/// Its eyes follow the motion of `mover`.
BodyModel& AddBodyModel(GameObject& parent, GameObject& tailPivot, GameObject& mover, int stretchLevel, BodySkin skin);

}  // namespace content
