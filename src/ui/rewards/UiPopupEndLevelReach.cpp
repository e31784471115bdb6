/*
 * Plays the entrance of the reward panel and grants the reward on claim. `Show` picks the limb
 * level that `OnClaimButtonClick` later hands out, so it must run first. The claim gives and saves
 * everything at once; `OnClaim` and the fade-out follow half a second later. `Hide` fades only the
 * panel and leaves the UFO background up until `HideUfoBackground` is called.
 */
#include "ui/rewards/UiPopupEndLevelReach.h"

#include "framework/extensions/TarvoStringExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "player/LimbTypes.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "services/analytics/TarvoAnalytics.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float StepSeconds = 0.5f;

}  // namespace

void UiPopupEndLevelReach::Show() {
    isClaimed = false;
    Owner().SetActive(true);
    StartRoutine(ShowSequence());
    // Keeps the sprite index in range: a best level of 0 counts as 1 and takes sprite 0.
    newLegLevel = std::clamp(AlienSlotManager::Instance()->MaxLevelLimb(), 1, MaxLimbLevel);
    limbLevelText->SetText(fmt::format("Lvl {0}", newLegLevel));
    limbImage->sprite = limbSprites.at(size_t(newLegLevel - 1));
    moneyCountText->SetText(AbbrivateNum(moneyCount));
}

void UiPopupEndLevelReach::Hide() { TKDeactivate(cg, false, StepSeconds); }

void UiPopupEndLevelReach::HideUfoBackground() {
    ufoBackgroundImage->color = Color::Clear;
    // A reload can cut the panel's own fade short.
    TKDeactivate(cg);
}

void UiPopupEndLevelReach::OnClaimButtonClick() {
    // Further presses during the closing delay grant nothing; the next `Show` allows a claim
    // again.
    if (std::exchange(isClaimed, true)) return;
    FeedbackManager::PlayMoneyCollect();
    AlienSlotManager::ClaimLimbs({LimbTypes(newLegLevel)});
    CurrencyManager::CurrencyAddStream(moneyCount, UIManager::Instance()->Owner(), CurrencyType::Money);
    SaveData::SetIsLevelEndReachSlotBonusCollected(true);
    // Sent before the road level is raised: a stored 2 is reported as 3, and 3 is then stored.
    TarvoAnalytics::UfoReachedEvent(SaveData::EndRoadLevel() + 1, SaveData::CurrentLevel() + 1);
    SaveData::SetEndRoadLevel(SaveData::EndRoadLevel() + 1);
    SaveData::SetIsUfoReached(true);
    StartRoutine(CloseSequence());
}

Routine UiPopupEndLevelReach::ShowSequence() {
    HideUfoBackground();
    // The background turns opaque, then white, so the panel starts to appear a second in.
    co_await tween::Fade(ufoBackgroundImage, 1, StepSeconds);
    co_await tween::Tint(ufoBackgroundImage, Color::White, StepSeconds);
    TKActivate(cg, false, StepSeconds, UIManager::PlayConfettiRainbow);
}

Routine UiPopupEndLevelReach::CloseSequence() {
    co_await Seconds(StepSeconds);
    OnClaim.Raise();
    Hide();
}
