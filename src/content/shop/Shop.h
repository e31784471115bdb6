#pragma once

class Scene;

namespace content {

struct InterfaceLayers;

/// Throws `AssetError` when Shop.json breaks a rule.
void CheckShopTuning();
/// The grants and prices of Shop.json.
void AddShopManager(Scene& scene);
/// The shop screen, the store popups, the status bar and the offer buttons.
void AddShop(InterfaceLayers& layers);

}  // namespace content
