/*
 * Opens the panel when a bonus level is activated, writes the first quest's text once, and from
 * then on rewrites just the count as quests advance. The first fill and the later updates share
 * one path through ShowProgress, so the count always comes from a quest's own numbers.
 */
#include "ui/event/UiSpecialEventTaskPanel.h"

#include "game/bonus/BonusLevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "ui/event/QuestColors.h"

void UiSpecialEventTaskPanel::Awake() {
    MonoSingleton::Awake();
    BonusLevelManager::OnActivated.Add(this, [this] {
        Open();
        Init();
    });
    BonusLevelManager::OnQuestAdvanced.Add(this, &UiSpecialEventTaskPanel::ShowProgress);
}

void UiSpecialEventTaskPanel::Open() { cg->SetShown(true); }

void UiSpecialEventTaskPanel::Close() {
    if (!BonusLevelManager::Instance()->IsBonusLevelActive()) cg->SetShown(false);
}

void UiSpecialEventTaskPanel::Init() {
    // `at(0)` throws on an empty list, so a bonus level must have a quest by the time it is
    // activated.
    const QuestBase& first = *BonusLevelManager::Instance()->CurrentQuests().at(0);
    infoText->SetText(QuestBase::GetColorFormattedText(first.PopupInformation(), questcolor::White));
    ShowProgress(first);
}

void UiSpecialEventTaskPanel::ShowProgress(const QuestBase& quest) {
    UpdateProgressText(float(quest.CurrentCount), float(quest.GoalCount), quest.IsCompleted());
}

void UiSpecialEventTaskPanel::UpdateProgressText(float progress, float goal, bool isComplete) {
    // At 3 of 5 the count is red and the goal yellow; on completion both turn green.
    progressText->SetText(fmt::format("<color={0}>{1}</color>/<color={2}>{3}</color>",
                                      isComplete ? questcolor::Green : questcolor::Red, FormatNumber(progress),
                                      isComplete ? questcolor::Green : questcolor::Yellow, FormatNumber(goal)));
}
