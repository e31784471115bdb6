#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "services/offers/PurchaseType.h"
#include "ui/shop/SectionType.h"

class RectTransform;
class UiShopElement;

/// One block of the shop screen. One of bundles goes when it has nothing left to sell.
class UiShopSection : public Component {
public:
    /// The gap above it.
    float yOffset = 0;
    SectionType sectionType = SectionType::NoAds;
    Ref<RectTransform> rectTransform;
    std::vector<Ref<UiShopElement>> shopElements;

    void Init();
    void Activate() { Owner().SetActive(true); }
    void Deactivate() { Owner().SetActive(false); }
    bool IsActive() const { return Owner().IsActiveInHierarchy(); }
    Ref<UiShopElement> GetElement(PurchaseType type) const;
    /// Hangs it below the previous section, or without one at the top.
    void AdjustPosition(Ref<RectTransform> previous);

    void OnPurchaseInitiated(UiShopElement& element);
    void OnPurchaseSucceeded(UiShopElement& element);
    void OnPurchaseFinished(UiShopElement& element);

private:
    void DeactivateIfSoldOut();
};
