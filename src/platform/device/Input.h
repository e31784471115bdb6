#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger during this frame, in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// Letters and digits are their upper-case characters: `Key('R')`.
enum class Key { Space = ' ', Escape = 256, Return, Tab, Left, Right, Up, Down, Shift, Control, F1, Backspace };

/// This frame's input. The mouse is a finger: while its button is held it is touch number `MouseFinger`,
/// and the first finger on a touch screen also moves and presses the mouse.
namespace Input {

inline constexpr int MouseFinger = -1;

/// In the order in which they went down. A touch is listed for one last frame as it ends.
const std::vector<Touch>& Touches();
/// When off, a finger that goes down while another is held is ignored.
void SetMultiTouchEnabled(bool value);

Vec2 MousePosition();
bool MouseHeld();
bool MouseDown();
bool MouseUp();
/// Wheel notches this frame; positive is away from the user.
float MouseWheel();

bool KeyHeld(Key key);
bool KeyDown(Key key);
/// "Horizontal" or "Vertical": -1..1, from the arrow keys or WASD.
float Axis(std::string_view name);
/// The characters typed this frame.
const std::string& TypedText();

/// Lets something that lies over the game claim a touch by where it goes down. The game never sees such a touch.
void SetCapture(Ref<Object> owner, std::function<bool(Vec2)> claims);
bool CapturedHeld();

// The window and scripted players feed input here. It shows from the next frame on, and a press and its release
// never fall in the same frame, so that no tap is missed.

void PostPress(Vec2 position, int fingerId = MouseFinger);
void PostMove(Vec2 position, int fingerId = MouseFinger);
void PostRelease(Vec2 position, int fingerId = MouseFinger);
/// Cancels every touch and lets go of every key, as when the window loses the focus.
void PostCancel();
void PostKey(Key key, bool down);
void PostWheel(float notches);
void PostText(std::string_view text);

}  // namespace Input
