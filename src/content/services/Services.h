#pragma once

#include "platform/scene/Template.h"

class PoolableObject;
class Scene;

namespace content {

/// Sound, music, haptics, feedback, the three facades and the notifications.
void AddServices(Scene& scene);
/// The part of them that holds the reminders and their texts.
void AddNotifications(Scene& scene);
Template<PoolableObject> SoundObjectTemplate();

}  // namespace content
