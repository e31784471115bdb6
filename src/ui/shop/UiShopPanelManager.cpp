/*
 * Lays the shop's sections out one below the other and passes TarvoIap's purchase events on to the
 * element that sells the offer. Start initialises the sections, closes the ad-removal and
 * special-offer ones where they no longer apply, and then measures the rest. Whatever shows or
 * hides a section later must be followed by AdjustPanelsPosition, or gaps and a wrong scroll
 * height remain. The input blocker goes up when a purchase is initiated and comes down when it is
 * finished.
 */
#include "ui/shop/UiShopPanelManager.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/overlay/Inspector.h"
#include "platform/tween/Tween.h"
#include "services/offers/TarvoIap.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/shop/UiShopButtons.h"
#include "ui/shop/UiShopElement.h"
#include "ui/shop/UiShopScrollPanel.h"
#include "ui/shop/UiShopSection.h"

namespace {

constexpr float FadeTime = 0.2f;

}  // namespace

void UiShopPanelManager::OnEnable() {
    TarvoIap::PurchaseInitiated.Add(this, &UiShopPanelManager::OnPurchaseInitiated);
    TarvoIap::PurchaseSucceeded.Add(this, &UiShopPanelManager::OnPurchaseSucceeded);
    TarvoIap::PurchaseFinished.Add(this, &UiShopPanelManager::OnPurchaseFinished);
}

void UiShopPanelManager::OnDisable() {
    // Has to match the subscriptions made in OnEnable, or handlers would stay behind on a disabled
    // shop.
    for (auto* event : {&TarvoIap::PurchaseInitiated, &TarvoIap::PurchaseSucceeded, &TarvoIap::PurchaseFinished})
        event->Remove(this);
}

void UiShopPanelManager::Start() {
    TKDeactivate(cg);
    head->SetActive(false);
    for (Ref<UiShopSection> section : shopSections) section->Init();
    if (TarvoIap::IsPermaNoAdsActive()) CloseSection(SectionType::NoAds);
    if (TarvoIap::IsPurchased(PurchaseType::SpecialOffer) || !TarvoIap::IsSpecialOfferShown())
        CloseSection(SectionType::SpecialOffer);
    AdjustPanelsPosition(true);
}

// Opening and closing each kill the other's fade, whose end would undo them.

void UiShopPanelManager::Open() {
    Owner().SetActive(true);
    // Only a call that finds the shop closed hides it first and scrolls to the top; a second Open
    // leaves the scroll position alone.
    bool wasOpen = std::exchange(isActive, true);
    head->SetActive(true);
    tween::Kill(cg);
    if (!wasOpen) TKDeactivate(cg);
    // Touches must not fall through to the game while it fades in.
    cg->blocksRaycasts = true;
    TKActivate(cg, false, FadeTime);
    OnPanelOpened.Raise(true);
    for (Ref<UiElement> element : uiElements) element->Activate();
    if (!wasOpen) AdjustPanelsPosition(true);
}

void UiShopPanelManager::Close() {
    isActive = false;
    for (Ref<UiElement> element : uiElements) element->Deactivate();
    OnPanelOpened.Raise(false);
    tween::Kill(cg);
    // The head stays active until the fade is over; switching it off at once would cut the fade
    // short.
    TKDeactivate(cg, false, FadeTime, Owned(this, [this] { head->SetActive(false); }));
}

void UiShopPanelManager::ShowSection(SectionType type, bool show) {
    if (type == SectionType::SpecialOffer) specialOfferButton->SetShown(show);
    if (type == SectionType::NoAds) noAdsButton->SetShown(show);
    // Takes the first section of the type, active or not. With no match the outside button has
    // still changed, and the layout is redone all the same.
    auto section = std::ranges::find_if(shopSections, [type](auto candidate) { return candidate->sectionType == type; });
    if (section != shopSections.end()) (*section)->Owner().SetActive(show);
    AdjustPanelsPosition(true);
}

void UiShopPanelManager::MoveToSection(SectionType type) {
    // Sections hang at negative heights, so one at -800 needs the content moved up to 800.
    for (Ref<UiShopSection> section : shopSections)
        if (section->IsActive() && section->sectionType == type)
            return scrollPanel->ChangeYPosition(-section->rectTransform->AnchoredPosition().y);
}

void UiShopPanelManager::AdjustPanelsPosition(bool canReset) {
    Canvas::ForceUpdate();
    std::vector<Ref<UiShopSection>> activeSections = shopSections;
    std::erase_if(activeSections, [](auto section) { return !section->IsActive(); });
    scrollPanel->UpdateScrollPanelSize(CalculateTotalYSizeAndAdjustPositions(activeSections));
    if (canReset) scrollPanel->ResetYPosition();
}

float UiShopPanelManager::CalculateTotalYSizeAndAdjustPositions(const std::vector<Ref<UiShopSection>>& activeSections) {
    float total = 0;
    Ref<RectTransform> previous;
    for (Ref<UiShopSection> section : activeSections) {
        // This rebuilds the section's layout, so its height may only be read afterwards. With
        // heights of 300 and 200 and offsets of 0 and 20, the sections land at 0 and -320 and the
        // total is 520.
        section->AdjustPosition(previous);
        previous = section->rectTransform;
        total += section->yOffset + previous->Size().y;
    }
    return total;
}

void UiShopPanelManager::Inspect(Inspector& inspector) {
    if (inspector.Button("TestPanelPos")) TestPanelPos();
}

std::optional<PurchaseData> UiShopPanelManager::GetPurchaseData(PurchaseType type) const {
    // Closed elements are found too, and the first section that holds the type wins.
    for (Ref<UiShopSection> section : shopSections)
        if (Ref<UiShopElement> element = section->GetElement(type)) return PurchaseData{section, element};
    return std::nullopt;
}

std::optional<PurchaseData> UiShopPanelManager::Route(PurchaseType type) const {
    std::optional<PurchaseData> data = GetPurchaseData(type);
    if (!data) Log::Error("No section found for purchase type: {0}", ToString(type));
    return data;
}

void UiShopPanelManager::OnPurchaseInitiated(PurchaseType type) {
    UiInputBlocker::Activate();
    if (auto data = Route(type)) data->Section->OnPurchaseInitiated(*data->Element);
}

void UiShopPanelManager::OnPurchaseSucceeded(PurchaseType type) {
    if (auto data = Route(type)) data->Section->OnPurchaseSucceeded(*data->Element);
    // A bought offer may have closed, so the rest moves up, here without a jump to the top.
    AdjustPanelsPosition(false);
}

void UiShopPanelManager::OnPurchaseFinished(PurchaseType type) {
    UiInputBlocker::Deactivate();
    if (auto data = Route(type)) data->Section->OnPurchaseFinished(*data->Element);
}
