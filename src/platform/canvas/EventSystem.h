#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/Pointer.h"

/// Hit tests on all canvases. Touches reach the handlers by themselves, in each frame's pointer phase.
namespace EventSystem {

/// Replaces `hits` by every object that catches a touch at this pixel, the topmost first.
void RaycastAll(Vec2 pixel, std::vector<Ref<GameObject>>& hits);
/// The topmost of them, or empty.
Ref<GameObject> Raycast(Vec2 pixel);

/// The box on the screen round an object's rectangle; nothing if it has none, is on no canvas or is behind the camera.
std::optional<Rect> ScreenRect(const GameObject& object);
/// Active, at least half opaque, not scaled to nothing, and with its centre on the screen. It may still be covered.
bool IsShown(const GameObject& object);
/// A pixel at which a press would reach this object, as near its centre as can be. Nothing when it is inactive, covered,
/// masked, off the screen or, for a button or a slider, not interactable. It may be transparent: see `IsShown`.
std::optional<Vec2> TouchPoint(const GameObject& object);

}  // namespace EventSystem
