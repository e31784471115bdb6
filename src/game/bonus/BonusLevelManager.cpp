/*
 * Runs the timed bonus event. Init builds the current round's quests, ActivateBonusLevel marks the
 * event as active and stores its start time, and from then on QuestAdvanced feeds counts to the
 * quests until CheckAllQuests finds them all met. The cooldown is measured from the stored start
 * time, while the quests and both flags live only in memory.
 */
#include "game/bonus/BonusLevelManager.h"

#include "framework/TKPlayerPrefs.h"
#include "game/flow/SaveData.h"

namespace {

constexpr char LastStartKey[] = "LastBonusLevelTime";
constexpr double SecondsPerHour = 3600;

std::shared_ptr<QuestBase> NewQuest(QuestType type) {
    switch (type) {
        case QuestType::CatchNormalHuman: return std::make_shared<QuestCatchNormalHuman>();
        case QuestType::CatchFatHuman: return std::make_shared<QuestCatchFatHuman>();
        case QuestType::CatchShooter1Human: return std::make_shared<QuestCatchShooter1Human>();
        case QuestType::CatchShooter2Human: return std::make_shared<QuestCatchShooter2Human>();
        case QuestType::CatchBossHuman: return std::make_shared<QuestCatchBossHuman>();
        case QuestType::CollectArms: return std::make_shared<QuestCollectArms>();
        case QuestType::CollectMoney: return std::make_shared<QuestCollectMoney>();
        case QuestType::DodgeBullets: return std::make_shared<QuestDodgeBullets>();
        case QuestType::FinishLevelInTime: return std::make_shared<QuestFinishLevelInTime>();
        case QuestType::DodgeObstacles: return std::make_shared<QuestDodgeObstacles>();
        case QuestType::None: break;
    }
    return nullptr;
}

}  // namespace

bool BonusLevelManager::IsEligibleForBonusLevel() const { return SaveData::CurrentLevel() >= bonusLevelStartLevel; }

TimeSpan BonusLevelManager::TimeLeftForBonusLevel() const {
    // With a 14-hour cooldown and a start 10 hours ago, 4 hours are left; 20 hours after the start
    // it is -6.
    return SpanOfSeconds(bonusLevelCooldownHours * SecondsPerHour) -
           (WallClock::UtcNow() - TKPlayerPrefs::GetStartTimestamp(LastStartKey));
}

const BonusQuests& BonusLevelManager::currentBonusLevelQuests() const {
    // Needs at least one set: on an empty list at() throws.
    return bonusLevelQuests.at(std::min(size_t(SaveData::BonusRoundLevel()), bonusLevelQuests.size() - 1));
}

float BonusLevelManager::GetCurrentProgress() const {
    float mean = 0;
    // Quests at 0.5 and 1 add 0.25 and 0.5, which makes 0.75. Without quests the loop does not run
    // and the result is 0.
    for (const auto& quest : currentQuests) mean += quest->Progress() / float(currentQuests.size());
    return mean;
}

void BonusLevelManager::Init() {
    isBonusQuestCompleted = false;
    currentQuests.clear();
    for (const QuestEntry& entry : currentBonusLevelQuests().Quests)
        if (auto quest = CreateQuest(entry)) currentQuests.push_back(std::move(quest));
}

std::shared_ptr<QuestBase> BonusLevelManager::CreateQuest(const QuestEntry& entry) {
    std::shared_ptr<QuestBase> quest = NewQuest(entry.Type);
    if (quest) {
        quest->GoalCount = entry.GoalCount;
    } else {
        Log::Error("No quest type found for {}", entry.Name());
    }
    return quest;
}

void BonusLevelManager::ActivateBonusLevel() {
    // Listeners are called before the flag and the start time are set.
    OnActivated.Raise();
    isBonusLevelActive = true;
    TKPlayerPrefs::SetTimestamp(LastStartKey, WallClock::UtcNow());
}

void BonusLevelManager::QuestAdvanced(QuestType type, int amount) {
    if (!isBonusLevelActive || isBonusQuestCompleted) return;
    // Only the first quest of a type gets the amount.
    const auto quest = std::ranges::find(currentQuests, type, &QuestBase::Type);
    if (quest == currentQuests.end()) return;
    (*quest)->CurrentCount += amount;
    OnQuestAdvanced.Raise(**quest);
}

void BonusLevelManager::CheckAllQuests() {
    // Limit quests are met while their count is still 0, so an early call could pass them too
    // soon. An empty list passes.
    if (std::ranges::all_of(currentQuests, &QuestBase::IsCompleted)) isBonusQuestCompleted = true;
}

void BonusLevelManager::ClaimBonus() { SaveData::SetIsBonusSlotCollected(true); }

void BonusLevelManager::ResetTimer() { TKPlayerPrefs::SetTimestamp(LastStartKey, TKPlayerPrefs::OneYearAgo()); }
