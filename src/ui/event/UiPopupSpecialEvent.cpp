/*
 * Shows the event's quests in the popup, and on acceptance turns the bonus level on and reloads.
 */
#include "ui/event/UiPopupSpecialEvent.h"

#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Text.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/event/QuestColors.h"
#include "ui/popups/UiPopupPanelManager.h"

void UiPopupSpecialEvent::OnShow(ShowStyle&) {
    BonusLevelManager& event = *BonusLevelManager::Instance();
    // The quests are read below, so the event must be set up first.
    event.Init();
    std::string lines;
    // The line break goes before each quest but the first, so the text has no empty line at either
    // end.
    for (const auto& quest : event.CurrentQuests())
        lines += (lines.empty() ? "" : "\n") + QuestBase::GetColorFormattedText(quest->PopupInformation(), questcolor::Green);
    for (Ref<Text> label : infoTexts) label->SetText(lines);
    for (Ref<Text> label : slotTexts) label->SetText("+1 Arm Slot");
}

void UiPopupSpecialEvent::OnPlayButtonClicked() {
    PlayHide();
    UiPopupPanelManager::Instance()->RemovePopUpQueue(this);
    // Comes before the reload, so that the event is already active when the level loads again.
    BonusLevelManager::Instance()->ActivateBonusLevel();
    GameManager::ReloadLevel();
}

void UiPopupSpecialEvent::OnLoseItButtonClicked() {
    FeedbackManager::PlayPopUpCancel();
    Hide();
}
