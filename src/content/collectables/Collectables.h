#pragma once

namespace content {

struct InterfaceLayers;

/// Throws an `AssetError` when the list of collectables is faulty.
void CheckCollectables();
/// The gallery, its button and its popup.
void AddCollectables(InterfaceLayers& layers);

}  // namespace content
