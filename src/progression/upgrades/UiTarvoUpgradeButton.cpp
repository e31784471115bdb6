/*
 * Reduces the state of one upgrade to a single face, draws that face and turns a click into a
 * purchase or a rewarded grant. Initialize subscribes once to currency, upgrade, scene, slot and
 * tutorial events, which lead back to Refresh. Refresh chooses the face first, because the drawing
 * and the reminder both read it. A click goes either to the paid purchase or to RequestReward,
 * which reaches CollectUpgrade through a skip-it animation or an ad.
 */
#include "progression/upgrades/UiTarvoUpgradeButton.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Math.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "progression/upgrades/UiTarvoUpgradeButtonAnimation.h"
#include "progression/upgrades/UpgradeButtonParts.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TarvoAds.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/hud/UiInputBlocker.h"

namespace {

// During these three tutorial steps the price is 0 and the upgrade counts as affordable whatever
// the balance is.
bool IsFreeLesson() { return TutorialManager::IsAt({TutorialStep::BuyLeg, TutorialStep::BuySlot, TutorialStep::BuyLeg2}); }

}  // namespace

const TarvoUpgrade& UiTarvoUpgradeButton::Upgrade() const { return TarvoUpgradeManager::Require(upgradeType); }

float UiTarvoUpgradeButton::currentPrice() const { return IsFreeLesson() ? 0 : Upgrade().CurrentPrice(); }

bool UiTarvoUpgradeButton::canAfford() const { return Upgrade().CanAfford() || IsFreeLesson(); }

bool UiTarvoUpgradeButton::legCountCheck() const {
    // Only the leg upgrade depends on free room; the other types pass without a question to the
    // slot manager.
    return upgradeType != UpgradeType::LegCount || AlienSlotManager::Instance()->CanAddLegs();
}

std::string UiTarvoUpgradeButton::levelTextString() const {
    // The format is a field and not a constant, so fmt::runtime has to lift the compile-time
    // check; a malformed format throws when the text is built.
    return fmt::format(fmt::runtime(levelTextFormat), Upgrade().CurrentLevel());
}

// Money shows whole, as everywhere; the price that is spent keeps its fraction.
std::string UiTarvoUpgradeButton::priceTextString() const {
    return fmt::format(fmt::runtime(priceTextFormat), RoundToInt(currentPrice()));
}

void UiTarvoUpgradeButton::Initialize() {
    // The exchange returns the old flag, so subscriptions and the setup of the parts happen on the
    // first call alone, while the lines below the block run on every call.
    if (!std::exchange(isInitialized, true)) {
        Subscribe();
        if (buttonBar) buttonBar->Initialize();
        if (upgradeIcon) upgradeIcon->Initialize();
    }
    // Has to precede Refresh, since ChooseFace reads this count.
    rewardedAdsLimitLeft = Upgrade().rewardedAdsLimit;
    Refresh();
}

void UiTarvoUpgradeButton::Subscribe() {
    CurrencyManager::OnCurrencyValueChanged.Add(this, [this](std::optional<CurrencyType> type) {
        // Skip-its count as well as the upgrade's own currency, because the rewarded face also
        // refreshes skipItPart.
        if (type == Upgrade().currencyType || type == CurrencyType::Skipit) Refresh();
    });
    TarvoUpgradeManager::OnUpgrade.Add(this, [this](UpgradeType type) {
        if (type == upgradeType) Refresh();
    });
    GameManager::OnGameSceneLoad.Add(this, &UiTarvoUpgradeButton::Refresh);
    AlienSlotManager::Instance()->OnSlotUpdate.Add(this, &UiTarvoUpgradeButton::Refresh);
    TutorialManager::OnStepUpdate.Add(this, &UiTarvoUpgradeButton::Refresh);
}

// The order of the tests decides: a finished upgrade shows its maximum even when there is money,
// and a lack of room for a leg rules out the rewarded face along with the paid one. An ad is
// considered only when the price cannot be paid, and with 0 grants left the ad service is not even
// asked.
UiTarvoUpgradeButton::Face UiTarvoUpgradeButton::ChooseFace() const {
    if (!Upgrade().IsAvailable()) return Face::Unavailable;
    if (!Upgrade().CanUpgrade()) return Face::AtMaximum;
    if (!legCountCheck()) return Face::NotAffordable;
    if (canAfford()) return Face::Affordable;
    return rewardedAdsLimitLeft > 0 && TarvoAds::IsRewardedAvailable() ? Face::Rewarded : Face::NotAffordable;
}

void UiTarvoUpgradeButton::Refresh() {
    face = ChooseFace();
    ShowFace();
    // RefreshSprite reads button->interactable, which ShowFace has just set, so this loop must
    // come after it.
    for (Ref<UiTarvoUpgradeButtonAnimation> animation : buttonAnimations) animation->RefreshSprite();
    RefreshReminder();
}

void UiTarvoUpgradeButton::ShowFace() {
    // Without adVisual IsRewardedButton is false, so a rewarded face is then drawn on the plain
    // visual.
    visual->SetActive(face != Face::Unavailable && !IsRewardedButton());
    unlockImage->SetActive(face == Face::Unavailable);
    if (adVisual) {
        IsRewardedButton() ? skipItPart->Refresh() : skipItPart->Close();
        adVisual->SetActive(IsRewardedButton());
    }
    if (face == Face::Unavailable) {
        // Leaves before the texts are touched, so price and level keep what they last showed, and
        // ButtonRefreshed is not raised.
        button->interactable = false;
        return;
    }
    SetButtonEnabled(face == Face::Affordable || face == Face::Rewarded);
    // With a price of 12.4 and the default format, an affordable face shows currencyOnIcon
    // followed by 12. The rewarded face takes currencyOffIcon, since money does not cover it.
    priceText->SetText(
        face == Face::AtMaximum ? "MAX" : (face == Face::Affordable ? currencyOnIcon : currencyOffIcon) + priceTextString());
    for (Ref<Text> label : levelTexts) label->SetText(levelTextString());
}

void UiTarvoUpgradeButton::SetButtonEnabled(bool isOn) {
    // Shown first, so that listeners on this object hear of it.
    Owner().SetActive(TutorialManager::Allows(activeOnTutorialStep));
    ButtonRefreshed.Raise(isOn);
    button->interactable = isOn;
    if (!willUpdateIcon) return;
    // Either the alpha or the sprite changes, not both; at the default opacity a disabled icon is
    // drawn at 0.5.
    if (disableChangesOpacity)
        iconImage->color.a = isOn ? 1 : disabledOpacity;
    else
        iconImage->sprite = isOn ? EnabledIcon : DisabledIcon;
}

void UiTarvoUpgradeButton::RefreshReminder() {
    // The affordable face also covers the free lesson, when the balance may be too low, so the
    // real balance is asked again and the reminder stays off in that case.
    const bool canBuy = face == Face::Affordable && Upgrade().CanAfford();
    UpgradeReminderSc->Owner().SetActive(canBuy);
    if (canBuy) UpgradeReminderSc->PlayReminderAnimation();
}

void UiTarvoUpgradeButton::OnButtonClick() {
    if (!TutorialManager::Allows(activeOnTutorialStep)) return;
    if (!TutorialManager::IsTutorialFinished()) TutorialManager::Instance()->IsBuyCompleted = true;
    if (canAfford()) {
        PlayFeedback();
        // During a free lesson the price handed over is 0.
        TarvoUpgradeManager::Buy(upgradeType, currentPrice(), [this] { OnUpgradeButtonPressed.Raise(); });
    } else if (IsRewardedButton()) {
        RequestReward();
    }
}

void UiTarvoUpgradeButton::RequestReward() {
    // The ad layer keeps this callback until the next request, which may outlast the button, hence
    // the Owned wrapper.
    const Action collect = Owned(this, [this] { CollectUpgrade(); });
    // A skip-it is used before an ad: the ad is requested only when the player has none.
    if (!CurrencyManager::HasSkipIt())
        return TarvoAds::ShowRewarded(AdConstants::RewardedAd_Upgrade + Upgrade().upgradeId, collect);

    const auto ticket = isWorldSpace ? UiSkipitAnimation::GetWorldSkipItAnimation() : UiSkipitAnimation::GetSkipItAnimation();
    UiInputBlocker::Activate();
    ticket->Play(skipItParent, skipItTarget, [collect] {
        // Input is released before the grant is collected, so the block is already lifted when
        // listeners hear of the new level.
        UiInputBlocker::Deactivate();
        collect();
    });
}

void UiTarvoUpgradeButton::CollectUpgrade() {
    PlayFeedback();
    // Counted down before the grant, so that a refresh set off by it sees the new allowance: from
    // 1 it drops to 0, and ChooseFace no longer offers the rewarded face.
    --rewardedAdsLimitLeft;
    TarvoUpgradeManager::GrantReward(upgradeType, [this] { OnUpgradeButtonPressed.Raise(); });
}

void UiTarvoUpgradeButton::PlayFeedback() const {
    if (upgradeType == UpgradeType::SlotCount) FeedbackManager::PlayAddSlot();
    if (upgradeType == UpgradeType::LegCount) FeedbackManager::PlayAddLimb();
}

// Lasts only until the next Refresh, as ShowFace sets visual again from the face.
void UiTarvoUpgradeButton::SetVisible() { visual->SetActive(true); }
void UiTarvoUpgradeButton::SetInvisible() { visual->SetActive(false); }
