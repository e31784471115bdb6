#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class QuestType {
    None,
    CatchNormalHuman,
    CatchFatHuman,
    CatchShooter1Human,
    CatchShooter2Human,
    CatchBossHuman,
    CollectArms,
    CollectMoney,
    DodgeBullets,
    FinishLevelInTime,
    DodgeObstacles,
};

/// The name of each `QuestType`, by value.
extern const std::vector<std::string_view> QuestTypeNames;

struct QuestEntry {
    QuestType Type = QuestType::None;
    int GoalCount = 0;

    std::string Name() const;
};

/// The quests of one bonus round.
struct BonusQuests {
    std::vector<QuestEntry> Quests;
};

/// A quest that is met when its count reaches its goal.
class QuestBase {
public:
    int GoalCount = 0;
    int CurrentCount = 0;

    virtual ~QuestBase() = default;
    virtual QuestType Type() const { return QuestType::None; }
    /// The quest's text, with "{0}" where `GetColorFormattedText` puts the colour of the goal.
    virtual std::string PopupInformation() const;
    /// -1 without a goal.
    virtual float Progress() const { return GoalCount <= 0 ? -1 : float(CurrentCount) / float(GoalCount); }
    virtual bool IsCompleted() const { return Progress() >= 1; }

    static std::string GetColorFormattedText(std::string_view text, std::string_view colorCode);
};

template <QuestType Kind> class CountQuest : public QuestBase {
public:
    QuestType Type() const override { return Kind; }
};

/// A quest that is met as long as its count does not pass its goal.
template <QuestType Kind> class LimitQuest : public CountQuest<Kind> {
public:
    float Progress() const override { return this->CurrentCount <= this->GoalCount ? 1 : 0; }
};

using QuestCatchNormalHuman = CountQuest<QuestType::CatchNormalHuman>;
using QuestCatchFatHuman = CountQuest<QuestType::CatchFatHuman>;
using QuestCatchShooter1Human = CountQuest<QuestType::CatchShooter1Human>;
using QuestCatchShooter2Human = CountQuest<QuestType::CatchShooter2Human>;
using QuestCatchBossHuman = CountQuest<QuestType::CatchBossHuman>;
using QuestCollectArms = CountQuest<QuestType::CollectArms>;
using QuestCollectMoney = CountQuest<QuestType::CollectMoney>;
using QuestDodgeBullets = LimitQuest<QuestType::DodgeBullets>;
using QuestFinishLevelInTime = LimitQuest<QuestType::FinishLevelInTime>;
using QuestDodgeObstacles = LimitQuest<QuestType::DodgeObstacles>;
