/*
 * Groups offers into one block, finds the element for a purchase and hides a bundle block once
 * none of its elements is active.
 */
#include "ui/shop/UiShopSection.h"

#include "platform/canvas/LayoutGroup.h"
#include "ui/shop/UiShopElement.h"

void UiShopSection::Init() {
    for (Ref<UiShopElement> element : shopElements) element->Init();
    DeactivateIfSoldOut();
}

// A bundle block without elements counts as sold out too. Nothing here brings it back;
// UiShopOneTimeOffer does that when a hidden offer opens.
void UiShopSection::DeactivateIfSoldOut() {
    if (sectionType == SectionType::Bundle &&
        std::ranges::none_of(shopElements, [](auto element) { return element->IsActive(); }))
        Deactivate();
}

Ref<UiShopElement> UiShopSection::GetElement(PurchaseType type) const {
    auto found = std::ranges::find_if(shopElements, [type](auto element) { return element->purchaseType == type; });
    return found == shopElements.end() ? nullptr : *found;
}

void UiShopSection::AdjustPosition(Ref<RectTransform> previous) {
    LayoutGroup::RebuildNow(Owner());
    // With the previous section at -320 and 200 high, an offset of 20 puts this one at -540.
    rectTransform->SetAnchoredY(previous ? previous->AnchoredPosition().y - previous->Size().y - yOffset : 0);
}

void UiShopSection::OnPurchaseInitiated(UiShopElement& element) { element.OnPurchaseInitiated(); }
void UiShopSection::OnPurchaseFinished(UiShopElement& element) { element.OnPurchaseFinished(); }

void UiShopSection::OnPurchaseSucceeded(UiShopElement& element) {
    // The element may close itself here, so the sold-out check has to come after it.
    element.OnPurchaseSucceeded();
    DeactivateIfSoldOut();
}
