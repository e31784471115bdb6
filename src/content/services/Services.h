#pragma once

#include "platform/scene/Template.h"

class PoolableObject;
class Scene;

namespace content {

/// Sound, music, haptics, feedback, the three facades and the notifications.
void AddServices(Scene& scene);
Template<PoolableObject> SoundObjectTemplate();

}  // namespace content
