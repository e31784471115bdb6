#pragma once

#include "platform/core/Event.h"

union SDL_Event;

/// For the rest of the engine: every event of the window, before it becomes `Input`. A listener that sets the flag
/// keeps a press, a key press or a turn of the wheel from the game.
inline Event<const SDL_Event&, bool&> OnWindowEvent;
