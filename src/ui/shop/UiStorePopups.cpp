#include "ui/shop/UiStorePopups.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"
#include "progression/shop/ShopManager.h"
#include "services/effects/UiPostProcessingManager.h"
#include "services/feedback/FeedbackManager.h"
#include "services/offers/TarvoIap.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float ShineTurnTime = 10;
constexpr float RewardFadeTime = 0.25f;

}  // namespace

void UiStorePopup::OnEnable() { TarvoIap::PurchaseSucceeded.Add(this, &UiStorePopup::OnPurchaseSucceeded); }

void UiStorePopup::OnDisable() {
    UiStandardPopup::OnDisable();
    TarvoIap::PurchaseSucceeded.Remove(this);
}

void UiStorePopup::OnShow(ShowStyle&) { priceText->SetText(ShopManager::PriceLabel(Sells())); }

void UiStorePopup::OnUpgradeButtonClicked() { TarvoIap::Purchase(Sells()); }

void UiStorePopup::OnLoseItButtonClicked() {
    FeedbackManager::PlayPopUpCancel();
    Hide();
}

void UiStorePopup::OnPurchaseSucceeded(PurchaseType purchased) {
    if (purchased == Sells()) OnSuccess();
}

void UiPopupMiniAlienPurchase::OnShow(ShowStyle& style) {
    SaveData::PopUp::SetMiniAlienPurchaseShown(true);
    UiStorePopup::OnShow(style);
}

void UiPopupMiniAlienNoAdsPurchase::OnShow(ShowStyle& style) {
    SaveData::PopUp::SetMiniAlienNoAdsShown(true);
    OnShown.Raise();
    UiStorePopup::OnShow(style);
}

void UiAdRemovalPopup::OnShow(ShowStyle& style) {
    rewardPanel->Deactivate();
    UiStorePopup::OnShow(style);
    tween::LocalRotate(shineRoot, Vec3(0, 0, 360), ShineTurnTime, RotateMode::Beyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, Loop::Incremental);
}

void UiAdRemovalPopup::OnHidden() { tween::Kill(shineRoot); }

void UiAdRemovalPopup::OnSuccess() {
    PlayHide();
    OnHide.Raise(*this);
}

void UiAdRemovalRewardPanel::PlayTest() {
    playRoutine.Stop();
    playRoutine = StartRoutine(Play());
}

Routine UiAdRemovalRewardPanel::Play() {
    TKDeactivate(claimButtonCg);
    TKActivate(canvasGroup);
    co_await Seconds(0.2f);
    TKActivate(claimButtonCg, false, RewardFadeTime);
    co_await Seconds(0.3f);
    UiPostProcessingManager::Instance()->PlayRippleAtPoint(UIManager::CanvasToScreen(Vec2(effectPoint->Position())));
    co_await Seconds(2);
    TKDeactivate(canvasGroup, false, RewardFadeTime);
}

void UiAdRemovalRewardPanel::OnClaimButtonClicked() {
    playRoutine.Stop();
    TKDeactivate(canvasGroup, false, RewardFadeTime);
}

void UiAdRemovalRewardPanel::Disappear(bool, float) {
    TKDeactivate(canvasGroup);
    TKDeactivate(claimButtonCg);
}

void UiAdRemovalRewardPanel::Inspect(Inspector& inspector) {
    if (inspector.Button("Play")) PlayTest();
}
