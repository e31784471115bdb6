#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

class CanvasGroup;
class CursorLegs;
class LimbSlot;

namespace content {

/// The length in the world of one unit of the merge area's canvases, at which it shows about as large as on the screen.
inline constexpr float MergeCanvasUnit = 0.0072f;

/// A canvas that lies flat, to be read from above, with its top towards +z.
CanvasGroup& AddFlatCanvas(GameObject& parent, std::string name, Vec3 position, Vec2 size);

/// A slot for each limb place of the alien, on a flat canvas whose centre is over the body's root.
std::vector<Ref<LimbSlot>> AddBodySlots(GameObject& canvas);
/// A row of storage slots across the centre of `parent`, in the order in which they open.
std::vector<Ref<LimbSlot>> AddStorageSlots(GameObject& parent);
/// Spaces the storage slots, among `slots`, for the full console or for the narrow one, where they stand closer and a little
/// smaller, each still a fingertip wide.
void SpaceStorageSlots(const std::vector<Ref<LimbSlot>>& slots, bool narrow);

CursorLegs& AddCursor(GameObject& parent);

}  // namespace content
