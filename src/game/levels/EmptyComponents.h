#pragma once

#include "platform/scene/Component.h"

/// Has no data and does nothing: a level's content is its `LevelLayoutData`.
class LevelLayout : public Component {};

/// A blank component, with no data and no behaviour.
class NewBehaviourScript : public Component {};
