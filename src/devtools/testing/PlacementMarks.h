#pragma once

#include "platform/scene/Component.h"

// Marks for whoever lays out a scene; they do nothing.
class SecondaryPlacementManager : public Component {};
class LevelElementPlacer : public Component {};
