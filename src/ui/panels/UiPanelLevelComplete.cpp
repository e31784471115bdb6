/*
 * Leads from the end of a level to the tap that moves on. OnAppearStart picks one of three ways:
 * without a UFO finish the end panels come at once, a bonus level shows its quest result, and
 * other UFO finishes show an end-road popup whose claim brings the end panels. The tap to continue
 * is then either shown directly or faded in by a callback.
 */
#include "ui/panels/UiPanelLevelComplete.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "player/Player.h"
#include "services/ads/TarvoAds.h"
#include "ui/event/UiSpecialEventResultPanels.h"
#include "ui/levelend/LevelEndBonusReward.h"
#include "ui/levelend/StarsAnimation.h"
#include "ui/rewards/UiPopupEndLevelReach.h"

void UiPanelLevelComplete::OnTapToContinueClick() {
    if (std::exchange(isTapToContinueClicked, true)) return;
    if (!GameManager::IsBonusLevel()) return GameManager::NextLevel();
    // A bonus level skips NextLevel: its parameters are reset first, and then the level is
    // reloaded.
    BonusLevelManager::Instance()->ResetBonusLevelParameters();
    GameManager::ReloadLevel();
}

void UiPanelLevelComplete::OnAppearStart() {
    isTapToContinueClicked = false;
    specialEventCompletePanel->Init();
    specialEventFailPanel->Init();
    if (starsAnimation && starsAnimation->Owner().IsActiveInHierarchy())
        starsAnimation->Initialize(SessionData::Instance()->LevelCompletedStarCount);

    if (Player::Instance()->CurrentState() != Player::States::UfoFinish)
        ShowEndLevelPanels();
    else if (GameManager::IsBonusLevel())
        ShowBonusLevelResult();
    else
        ShowEndRoadReward();
}

void UiPanelLevelComplete::OnDisappearEnd() {
    if (currentPopup) {
        // The same popup may be picked and subscribed to again at the next level end, so this
        // handler must not stay behind.
        currentPopup->OnClaim.Remove(this);
        currentPopup->HideUfoBackground();
        currentPopup = nullptr;
    }
    TKDeactivate(tapToContinueCanvasGroup);
}

void UiPanelLevelComplete::ShowBonusLevelResult() {
    Ref<UiSpecialEventResultPanel> result = specialEventFailPanel;
    if (BonusLevelManager::Instance()->IsBonusQuestCompleted()) result = specialEventCompletePanel;
    result->OnContinue = Owned(this, [this] { FadeInTapToContinue(); });
    result->Show();
}

void UiPanelLevelComplete::ShowEndRoadReward() {
    // With three popups, an end-road level of 5 takes index 2, the last.
    currentPopup = endLevelReachPopups[std::clamp(SaveData::EndRoadLevel(), 0, int(endLevelReachPopups.size()) - 1)];
    currentPopup->OnClaim.Add(this, &UiPanelLevelComplete::ShowEndLevelPanels);
    currentPopup->Show();
}

void UiPanelLevelComplete::ShowEndLevelPanels() {
    // When the multiplier is offered, the tap stays hidden until the bonus panel calls back.
    const bool offerMultiplier = TarvoAds::IsRewardedAvailable() && !GameManager::IsBonusLevel();
    tapToContinueCanvasGroup->SetShown(!offerMultiplier);
    if (offerMultiplier)
        levelEndBonusRewardPanel->Init(Owned(this, [this] { FadeInTapToContinue(); }));
    else
        levelEndBonusRewardPanel->InstantHide();
}

void UiPanelLevelComplete::FadeInTapToContinue() {
    tween::Fade(tapToContinueCanvasGroup, 1, 0.25f);
    // Input opens as the fade starts, so a quick tap already counts.
    tapToContinueCanvasGroup->SetTakesInput(true);
}
