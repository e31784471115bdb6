#pragma once

#include <deque>

#include "platform/core/Event.h"
#include "platform/core/Math.h"

/// The scripted player's only way to act on the game. A gesture is queued as steps, of which one is taken each frame.
class Finger {
public:
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Rest(int frames);
    /// One frame of steering: puts the finger down if need be, and slides it sideways.
    void Slide(float pixels);
    /// Ends the steering.
    void Lift();

    bool IsBusy() const { return !steps.empty(); }
    void Step();

private:
    std::deque<Action> steps;
    Vec2 position;
    bool sliding = false;
};
