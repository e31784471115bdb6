#pragma once

#include "framework/MonoSingleton.h"
#include "game/bonus/Quests.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"

/// The special event: when it is due, whether it is being played, and how its quests stand.
/// It lives in a permanent scene, since the event starts with a reload.
class BonusLevelManager : public MonoSingleton<BonusLevelManager> {
public:
    /// From the start of one event until the next is due.
    float bonusLevelCooldownHours = 14;
    /// The lowest stored level at which it is offered.
    int bonusLevelStartLevel = 13;
    /// By bonus round; the last set repeats.
    std::vector<BonusQuests> bonusLevelQuests;

    /// For the quest panel: an event is starting, and a quest has moved on.
    static inline Event<> OnActivated;
    static inline Event<const QuestBase&> OnQuestAdvanced;

    bool IsEligibleForBonusLevel() const;
    /// Zero or less once the cooldown is over.
    TimeSpan TimeLeftForBonusLevel() const;
    bool IsBonusLevelActive() const { return isBonusLevelActive; }
    bool IsBonusQuestCompleted() const { return isBonusQuestCompleted; }
    const std::vector<std::shared_ptr<QuestBase>>& CurrentQuests() const { return currentQuests; }
    const BonusQuests& currentBonusLevelQuests() const;
    /// The mean progress of the quests.
    float GetCurrentProgress() const;

    /// Makes the current round's quests afresh.
    void Init();
    /// Empty, with an error, for a type that has no quest.
    static std::shared_ptr<QuestBase> CreateQuest(const QuestEntry& entry);
    /// Starts the event and its cooldown; the caller reloads the level.
    void ActivateBonusLevel();
    /// May be called in any level: it counts only in an event that has not been won yet.
    void QuestAdvanced(QuestType type, int amount);
    /// Judges the quests, at the end of the road.
    void CheckAllQuests();
    /// Leaves the reward for the merge area to grant.
    void ClaimBonus();
    void ResetBonusLevelParameters() { isBonusLevelActive = isBonusQuestCompleted = false; }
    void DeactivateBonusLevel() { isBonusLevelActive = false; }
    void CompleteQuest() { isBonusQuestCompleted = true; }
    /// Makes the event due at once.
    void ResetTimer();

private:
    std::vector<std::shared_ptr<QuestBase>> currentQuests;
    bool isBonusLevelActive = false;
    bool isBonusQuestCompleted = false;
};
