/*
 * Holds the names and texts of the quest types, both indexed by the enum's value, so a new type
 * needs an entry at the same place in each.
 */
#include "game/bonus/Quests.h"

#include <fmt/format.h>

namespace {

/// By `QuestType`. The doubled braces leave a place for the colour once the goal is in.
constexpr std::array<std::string_view, 11> QuestTexts = {
    "",
    "Catch <color={{0}}>{0}</color> White Astronauts",
    "Catch <color={{0}}>{0}</color> Blue Astronauts",
    "Catch <color={{0}}>{0}</color> Pink Astronauts",
    "Catch <color={{0}}>{0}</color> Red Astronauts",
    "Catch <color={{0}}>{0}</color> Giant Astronauts",
    "Collect <color={{0}}>{0}</color> Arms",
    "Collect <color={{0}}>{0}</color> Money",
    "Get hit by bullets no more than <color={{0}}>{0}</color> times",
    "Finish the level in less than <color={{0}}>{0}</color> seconds",
    "Get hit by obstacles no more than <color={{0}}>{0}</color> times",
};

}  // namespace

const std::vector<std::string_view> QuestTypeNames = {
    "None",        "CatchNormalHuman", "CatchFatHuman", "CatchShooter1Human", "CatchShooter2Human", "CatchBossHuman",
    "CollectArms", "CollectMoney",     "DodgeBullets",  "FinishLevelInTime",  "DodgeObstacles",
};

std::string QuestEntry::Name() const {
    // The cast turns a negative value into a huge one, so it too is written as a number.
    return size_t(Type) < QuestTypeNames.size() ? std::string(QuestTypeNames[size_t(Type)]) : std::to_string(int(Type));
}

// The first of two passes: {0} becomes the goal and {{0}} shrinks to {0}, which
// GetColorFormattedText then fills. A type outside the table makes at() throw.
std::string QuestBase::PopupInformation() const { return fmt::format(fmt::runtime(QuestTexts.at(size_t(Type()))), GoalCount); }

std::string QuestBase::GetColorFormattedText(std::string_view text, std::string_view colorCode) {
    // An empty code gives white.
    return fmt::format(fmt::runtime(text), colorCode.empty() ? "#FFFFFF" : colorCode);
}
