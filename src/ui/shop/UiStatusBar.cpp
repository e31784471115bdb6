/*
 * Shows badges for what the player owns and hides those that don't apply. UiStatusBar hands its
 * own appearing and disappearing on to its badges. Each badge reads the stored state in Appear and
 * may also listen from Awake, so that a purchase or reward shows without waiting for the next
 * Appear. The ad-removal badge counts down in Update as well.
 */
#include "ui/shop/UiStatusBar.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"
#include "services/offers/TarvoIap.h"
#include "ui/offers/UiUpgradeOfferPopups.h"

void UiStatusBar::Appear(bool isInstant, float duration) {
    for (Ref<UiElement> element : statusElements) element->Activate(isInstant, duration);
    TKActivate(cg, isInstant, duration);
}

void UiStatusBar::Disappear(bool isInstant, float duration) {
    for (Ref<UiElement> element : statusElements) element->Deactivate(isInstant, duration);
    TKDeactivate(cg, isInstant, duration);
}

void UiStatusBarMiniAlien::Awake() {
    TarvoIap::PurchaseSucceeded.Add(this, [this](PurchaseType type) {
        if (type == PurchaseType::MiniAlien) Open();
    });
}

void UiStatusBarMiniAlien::Appear(bool, float) { SetShown(TarvoIap::IsPermaMiniAlienActive()); }

void UiStatusBarMoneyMultiplier::Awake() {
    UiPopupMoneyMultiplier::OnRewardSuccess.Add(this, [this] {
        Open();
        UpdateText();
    });
}

void UiStatusBarMoneyMultiplier::Appear(bool, float) {
    // Zero stands for having no multiplier.
    if (SaveData::MoneyLoopMultiplier() == 0) return Deactivate();
    Open();
    UpdateText();
}

void UiStatusBarMoneyMultiplier::UpdateText() { txtMultiplier->SetText(UiPopupMoneyMultiplier::CurrentMultiplier()); }

void UiStatusBarNoAds::Awake() {
    // With ad removal owned for good there is nothing left to count down, so no subscription is
    // made.
    if (!TarvoIap::IsPermaNoAdsActive()) TarvoIap::PurchaseSucceeded.Add(this, &UiStatusBarNoAds::OnPurchaseSucceeded);
}

void UiStatusBarNoAds::OnPurchaseSucceeded(PurchaseType type) {
    if (type == PurchaseType::LimitedNoAds) Open();
    if (type != PurchaseType::NoAds) return;
    // From here on a 24-hour purchase must not open the badge again.
    TarvoIap::PurchaseSucceeded.Remove(this);
    Close();
}

void UiStatusBarNoAds::Appear(bool, float) {
    // Ad removal for good hides the badge even while 24 hours are still running.
    isTimerActive = !TarvoIap::IsPermaNoAdsActive() && TarvoIap::IsLimitedNoAdsActive();
    SetShown(isTimerActive);
}

void UiStatusBarNoAds::Update() {
    if (!isTimerActive) return;
    TimeSpan left = TarvoIap::LimitedNoAdsTimeLeft();
    if (left > TimeSpan::zero()) return ShowTime(TimeFormatStatusBarNoAds(left));
    // Stops Update at its first check, so the expiry is handled once.
    isTimerActive = false;
    // What it will show if the offer is taken again, until its countdown starts.
    ShowTime("24h");
    Close();
}

void UiStatusBarNoAds::Inspect(Inspector& inspector) {
    if (inspector.Button("TestWidthMax")) TestWidthMax();
    if (inspector.Button("TestWidthMin")) TestWidthMin();
}

void UiStatusBarNoAds::ShowTime(const std::string& text) {
    timerText->SetText(text);
    // "24h" has three characters and takes maxWidth, "2h" has two and takes minWidth.
    rectTransform->SetWidth(text.size() > 2 ? maxWidth : minWidth);
}
