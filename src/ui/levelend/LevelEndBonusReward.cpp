/*
 * Offers to multiply the money collected in the level. Init starts Run, whose loop swings the
 * needle and keeps the chosen zone in step with it. The reward button moves the state to Claiming,
 * which holds the needle while a skip-it or an ad is under way. A grant or a refusal sets Hidden,
 * which ends the loop, fades the panel out and calls the continuation; an ad that closes without a
 * grant lets the needle swing on.
 */
#include "ui/levelend/LevelEndBonusReward.h"

#include "framework/EaseHelper.h"
#include "framework/wait/Wait.h"
#include "game/flow/SessionData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "platform/core/Time.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/currency/UiSkipitAnimation.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "services/ads/AdConstants.h"
#include "services/ads/TarvoAds.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/hud/FullScreenLoadingIcon.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/levelend/MultiplierText.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float PanelFadeSeconds = 0.25f;
constexpr float NoThanksFadeSeconds = 0.5f;
constexpr float AdRequestDelay = 0.5f;
/// How long the needle stands after an ad has closed, for a grant that is still on its way.
constexpr float GrantGraceSeconds = 1;
constexpr float PayoutSeconds = 0.5f;

float CollectedMoney() { return SessionData::Instance()->CollectedMoneyInLevel; }

std::string MoneyText(float amount) { return fmt::format("<sprite=0> {}", RoundToInt(amount)); }

}  // namespace

void LevelEndBonusReward::Init(Action onContinue) {
    // A new mark rather than a reset of the old one, which claims of an earlier showing still
    // hold.
    isShowingPaid = std::make_shared<bool>(false);
    earnedText->SetText(MoneyText(CollectedMoney()));
    // Must come before the new Run, or two loops would move the same needle.
    StopAllRoutines();
    StartRoutine(Run(std::move(onContinue)));

    noThanksButtonCg->interactable = false;
    noThanksButtonCg->alpha = 0;
    tween::Fade(noThanksButtonCg, 1, NoThanksFadeSeconds).SetDelay(noThanksShowDuration).OnComplete(this, [this] {
        noThanksButtonCg->interactable = true;
    });
}

void LevelEndBonusReward::InstantHide() {
    // This ends Run as well, so the continuation is not called.
    StopAllRoutines();
    state = State::Hidden;
    bonusRewardCg->SetShown(false);
}

void LevelEndBonusReward::OnRewardButtonClick() {
    if (!IsSwinging()) return;
    state = State::Claiming;
    // Cleared before the ad is requested, as a close left from the last try would end the new wait
    // early.
    isRewardedClosed = false;
    // Zero when no money was collected or the multiplier is 1.
    if (Bonus() <= 0) {
        // Nothing to multiply is worth neither a skip-it nor an ad.
        NewClaim()();
    } else if (CurrencyManager::HasSkipIt()) {
        UiInputBlocker::Activate();
        UiSkipitAnimation::GetSkipItAnimation()->Play(skipItParent, skipItTarget, {}, NewClaim());
    } else {
        FullScreenLoadingIcon::Show();
        // The claim is made at the click, so it holds the bonus of the zone the needle stopped on.
        Wait::JustWait(this, AdRequestDelay).OnComplete([this, onGrant = NewClaim()] { RequestAd(onGrant); });
    }
    bonusTexts[lastBonusIndex]->Select();
}

void LevelEndBonusReward::OnNoThanksButtonClick() {
    if (!IsSwinging()) return;
    // Run notices this on its next pass and closes the panel without waiting for the ad.
    state = State::Hidden;
    TarvoAds::ShowInterstitial(AdConstants::InterstitialAd_EndLevelRewardNoThanks);
}

void LevelEndBonusReward::OnRewardedGranted(float bonus) {
    state = State::Hidden;
    UiInputBlocker::Deactivate();
    FullScreenLoadingIcon::Hide();
    FeedbackManager::PlayBonusMoneyClaim();
    // With 10 money a coin, a bonus of 95 gives 10 coins, and one of 700 is held at the limit of
    // 50.
    const int coins = std::min(CeilToInt(bonus / bonusFlowValue), maxBonusFlowCount);
    // For 10 coins the last argument is 0.5 / 9, about 0.056; the `max` keeps a single coin from
    // dividing by zero.
    if (coins > 0)
        CurrencyManager::CurrencyAddStream(bonus, rewardedButton->Owner(), CurrencyType::Money, coins,
                                           PayoutSeconds / std::max(1, coins - 1));
}

float LevelEndBonusReward::CurrentMultiplier() const { return bonusTexts[lastBonusIndex]->Multiplier(); }

Routine LevelEndBonusReward::Run(Action onContinue) {
    state = State::Swinging;
    skipItPart->Refresh();
    bonusRewardCg->alpha = 0;
    bonusRewardCg->SetTakesInput(true);
    const Tween fadeIn =
        tween::Fade(bonusRewardCg, 1, PanelFadeSeconds).SetEase(Ease::OutSine).OnComplete(this, UIManager::PlayConfettiRainbow);
    // PlaceNeedle chooses a zone only when it changes, so the first one is set here, with its
    // highlight and its amount.
    ChooseZone(ZoneAt(bonusIndicatorMinMaxRotate.x));

    for (float seconds = 0; state != State::Hidden;) {
        seconds += Time::Delta();
        PlaceNeedle(seconds);
        co_await NextFrame();
        // `seconds` stands still during this wait, so a failed claim resumes the swing where it
        // stopped.
        if (state == State::Claiming) co_await AwaitReward();
    }

    // A quick refusal can come during the fade-in, and two tweens would then pull at one alpha.
    fadeIn.Kill();
    bonusRewardCg->SetTakesInput(false);
    co_await tween::Fade(bonusRewardCg, 0, PanelFadeSeconds).SetEase(Ease::OutSine);
    if (onContinue) onContinue();
}

Routine LevelEndBonusReward::AwaitReward() {
    co_await Until([this] { return state != State::Claiming || isRewardedClosed; });
    // `end` is taken once the first wait is over, so the grace counts from the closing of the ad.
    // A skip-it sets no closed flag, and its claim waits for the grant alone.
    co_await Until([this, end = Time::Now() + GrantGraceSeconds] { return state != State::Claiming || Time::Now() >= end; });
    if (state != State::Claiming) co_return;
    state = State::Swinging;
    FullScreenLoadingIcon::Hide();
}

void LevelEndBonusReward::PlaceNeedle(float seconds) {
    // With a sweep of 1 s, 1.25 s gives 0.75 on the way back, which the easing turns into 0.875.
    const float share = EaseHelper::Ease(PingPong(seconds / bonusIndicatorRotateTime, 1), Ease::InOutQuad);
    const float angle = Lerp(bonusIndicatorMinMaxRotate.x, bonusIndicatorMinMaxRotate.y, share);
    bonusIndicatorRoot->SetLocalEuler({0, 0, angle});
    if (const int zone = ZoneAt(angle); zone != lastBonusIndex) ChooseZone(zone);
}

// Ranges of 60, 20 and -20 make two zones: 40 lies in zone 0 and 0 in zone 1. The border 20 goes
// to the first match, zone 0, as does an angle outside them all. The `minmax` lets the angles rise
// or fall.
int LevelEndBonusReward::ZoneAt(float angle) const {
    for (size_t i = 0; i + 1 < bonusRanges.size(); ++i) {
        const auto [low, high] = std::minmax(bonusRanges[i], bonusRanges[i + 1]);
        if (angle >= low && angle <= high) return int(i);
    }
    return 0;
}

void LevelEndBonusReward::ChooseZone(int zone) {
    // Dimmed first, because on the opening call both may be the same zone, which has to end up
    // highlighted.
    bonusTexts[lastBonusIndex]->Dim();
    bonusTexts[zone]->Highlight();
    lastBonusIndex = zone;
    // Bonus reads `lastBonusIndex`, so this must follow its update.
    claimAmountText->SetText(MoneyText(Bonus()));
}

// Only the part above the collected money: 200 at a multiplier of 3 gives 400.
float LevelEndBonusReward::Bonus() const { return CollectedMoney() * (CurrentMultiplier() - 1); }

Action LevelEndBonusReward::NewClaim() {
    // The claims of one showing share their mark, so that a late grant of one and the ad of the next pay only once.
    return Owned(this, [this, bonus = Bonus(), isPaid = isShowingPaid] {
        if (!std::exchange(*isPaid, true)) OnRewardedGranted(bonus);
    });
}

void LevelEndBonusReward::RequestAd(Action onGrant) {
    // A late grant of the claim before may have ended the offer meanwhile.
    if (state != State::Claiming) return;
    TarvoAds::ShowRewarded(AdConstants::RewardedAd_LevelEndMultiplier, std::move(onGrant),
                           Owned(this, [this] { OnRewardedFailed(); }), Owned(this, [this] { OnRewardedAdClose(); }), false);
}
