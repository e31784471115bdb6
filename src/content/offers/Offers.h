#pragma once

class Scene;

namespace content {

struct InterfaceLayers;

/// Throws `AssetError` when Offers.json breaks a rule.
void CheckOfferTuning();
void AddOfferManager(Scene& scene);
/// The rewarded offers, the gift and the time shift.
void AddOfferPopups(InterfaceLayers& layers);

}  // namespace content
