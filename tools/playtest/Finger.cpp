/*
 * Turns taps, drags, rests and steering into a queue of closures that Step plays back one a frame.
 * The steering touch stays down between calls, so Drag lifts it before it presses anew.
 */
#include "tools/playtest/Finger.h"

#include "platform/device/Input.h"
#include "platform/device/Screen.h"

void Finger::Tap(Vec2 at) { Drag(at, at, 0); }

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    Lift();
    steps.push_back([from] { Input::PostPress(from); });
    for (int i = 1; i <= frames; ++i) steps.push_back([at = Lerp(from, to, float(i) / float(frames))] { Input::PostMove(at); });
    // What is dragged trails behind the finger.
    Rest(frames / 2);
    steps.push_back([to] { Input::PostRelease(to); });
}

void Finger::Rest(int frames) {
    steps.insert(steps.end(), size_t(frames), [] {});
}

void Finger::Slide(float pixels) {
    const Vec2 screen = Screen::Size();
    if (!sliding) {
        sliding = true;
        position = screen * Vec2(0.5f, 0.3f);
        steps.push_back([at = position] { Input::PostPress(at); });
    } else if (std::abs(position.x + pixels - screen.x / 2) > screen.x * 0.45f) {
        // On a screen 1000 pixels wide, x stays between 50 and 950. A slide beyond that lifts the
        // finger, and the next call presses in the middle again, without moving.
        Lift();
    } else {
        position.x += pixels;
        steps.push_back([at = position] { Input::PostMove(at); });
    }
}

void Finger::Lift() {
    if (!sliding) return;
    sliding = false;
    steps.push_back([at = position] { Input::PostRelease(at); });
}

void Finger::Step() {
    if (steps.empty()) return;
    steps.front()();
    steps.pop_front();
}
