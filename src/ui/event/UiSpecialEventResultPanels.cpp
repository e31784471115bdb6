/*
 * Runs the two panels that can end a special event. The complete panel opens the chest and claims
 * the bonus; the fail panel lists the quests with their results and offers another try. Claiming
 * or declining leads to Continue, which fades the panel and hands over to OnContinue, while a
 * retry reloads the level without it.
 */
#include "ui/event/UiSpecialEventResultPanels.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "services/ads/AdConstants.h"
#include "ui/event/QuestColors.h"
#include "ui/event/UiSpecialEventCompleteChest.h"
#include "ui/event/UiSpecialEventTaskPanel.h"
#include "ui/offers/OfferPayment.h"

namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float SlowFadeSeconds = 0.5f;
constexpr float NoThanksDelay = 2;

}  // namespace

void UiSpecialEventResultPanel::Init() {
    // Ends a pending OfferNoThanks, which would otherwise bring up its button after the panel was
    // hidden.
    StopAllRoutines();
    TKDeactivate(cg);
}

void UiSpecialEventResultPanel::Continue() {
    TKDeactivate(cg, false, FadeSeconds);
    // The callback is cleared before it runs, so a second press during the fade does not hand over
    // twice, and the callback may set a new one.
    if (const Action handOver = std::exchange(OnContinue, nullptr)) handOver();
}

void UiSpecialEventCompletePanel::Show() {
    Owner().SetActive(true);
    // The chest is reset before the fade so that it is not seen open from an earlier show; it
    // opens when the fade is done.
    chest->ResetChest();
    TKActivate(cg, false, FadeSeconds, Owned(this, [this] { chest->OpenChest(); }));
}

void UiSpecialEventCompletePanel::OnClaimButtonClicked() {
    // The bonus is claimed before Continue hands control to other code.
    BonusLevelManager::Instance()->ClaimBonus();
    Continue();
}

void UiSpecialEventFailInfo::Init(std::string info, bool isCompleted) {
    specialEventFailInfoText->SetText(std::move(info));
    doneIcon->SetActive(isCompleted);
    failIcon->SetActive(!isCompleted);
}

void UiSpecialEventFailPanel::Show() {
    Owner().SetActive(true);
    // Removes the rows of the last show, and the exchange leaves the list empty for the new ones.
    for (Ref<UiSpecialEventFailInfo> row : std::exchange(failInfos, {})) DestroyNow(row->Owner());
    for (const auto& quest : BonusLevelManager::Instance()->CurrentQuests()) {
        failInfos.push_back(Instantiate(failInfoTemplate, failInfoParent));
        failInfos.back()->Init(QuestBase::GetColorFormattedText(quest->PopupInformation(), questcolor::Green),
                               quest->IsCompleted());
    }
    skipItPart->Refresh();
    TKActivate(cg, false, FadeSeconds);
    StartRoutine(OfferNoThanks());
}

// Holds the decline button back for 2 s and then fades it in over 0.5 s, so it is fully there
// after about 2.5 s.
Routine UiSpecialEventFailPanel::OfferNoThanks() {
    TKDeactivate(loseItButtonCg);
    co_await Seconds(NoThanksDelay);
    TKActivate(loseItButtonCg, false, SlowFadeSeconds);
}

void UiSpecialEventFailPanel::OnTryAgainButtonClicked() {
    // Retry is passed as a callback and runs only when the payment is granted, which may be some
    // time after the press.
    PayWithSkipItOrAd({this, AdConstants::RewardedAd_SpecialLevelTryAgain, skipItParent, skipItTarget, [this] { Retry(); }});
}

void UiSpecialEventFailPanel::Retry() {
    // A grant that comes after the player has left the panel must not restart whatever is being played by then.
    if (!cg->interactable) return;
    // The event is set up anew before the task panel opens and the level reloads.
    BonusLevelManager::Instance()->Init();
    UiSpecialEventTaskPanel::Instance()->Open();
    UiSpecialEventTaskPanel::Instance()->Init();
    TKDeactivate(cg, false, SlowFadeSeconds);
    GameManager::ReloadLevel();
}

void UiSpecialEventFailPanel::OnNoThanksButtonClicked() {
    TKDeactivate(loseItButtonCg, false, FadeSeconds);
    Continue();
}
