/*
 * Reads the tuning files, checks them and hands them out as shared, cached objects. Each public
 * function names a file and a reader, and `Load` brings the two together with the cache. Problems
 * are reported on the data entry that caused them.
 */
#include "content/flow/Tuning.h"

#include <fmt/format.h>

#include "content/alien/LimbPlaces.h"
#include "content/humans/HumanTuning.h"
#include "content/humans/Humans.h"
#include "content/merge/MergeArea.h"
#include "game/flow/GameSettings.h"
#include "game/flow/HittableSettings.h"
#include "game/levels/LevelSheet.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"

namespace content {
namespace {

// The file's path is also the cache key, so a file must always be asked for with the same type and
// reader. `read` runs when the cache has no entry yet.
template <class T> std::shared_ptr<T> Load(std::string_view file, T (*read)(const DataValue&)) {
    return Assets::Cached<T>(file, [&] { return read(DataValue::Load(file)); });
}

GameSettings ReadGameSettings(const DataValue& data) {
    GameSettings settings = GameSettings::Read(data);
    // The list is matched to the slots by count, so one entry too many is refused just like one
    // too few.
    if (settings.InitialLevelLegs.size() != MergeSlotCount)
        data["InitialLevelLegs"].Fail(fmt::format("it needs a level for each of the {} slots", MergeSlotCount));
    return settings;
}

/// The special event's start level, its cooldown and the counts of its quests.
constexpr FieldRange Ranges[] = {
    {"bonusLevelStartLevel", 0, 10000}, {"bonusLevelCooldownHours", 0, 365 * 24}, {"GoalCount", 0, 1000}};

// The lowest goal depends on the order of `QuestType`: types from `DodgeBullets` on are limits and
// may be 0, the ones before it need at least 1.
QuestEntry ReadQuest(const DataValue& quest) {
    // The position of the name is cast to the enum, so `QuestTypeNames` must keep the enum's
    // order.
    const auto type = QuestType(quest["Type"].OneOf(QuestTypeNames));
    if (type == QuestType::None) quest["Type"].Fail("a quest needs a type");
    // A count that must be reached can never be 0; a limit can.
    return {type, quest["GoalCount"].Int(type >= QuestType::DodgeBullets ? 0 : 1, int(RangeOf(Ranges, "GoalCount").most))};
}

static_assert(MostArmsOfAnAlien == ArmPlaceCount, "an arm gate's list of eggs has room for an entry for each arm place");

LevelCampaign ReadCampaign(const DataValue& data) { return LevelCampaign::Read(data, HumanGroupSeats(), HumanCatchEggs()); }

SpecialEventTuning ReadSpecialEvent(const DataValue& data) {
    SpecialEventTuning tuning{data.Int("bonusLevelStartLevel", Ranges), data.Float("bonusLevelCooldownHours", Ranges)};
    for (const DataValue& round : data["bonusLevelQuests"].Items(1))
        std::ranges::transform(round.Items(1), std::back_inserter(tuning.rounds.emplace_back().Quests), ReadQuest);
    return tuning;
}

}  // namespace

// The results are dropped on purpose. The calls fill the cache, so a bad file shows up here and
// not in the middle of play.
void LoadTuning() {
    GameSettingsAsset();
    HittableSettingsAsset();
    CampaignAsset();
    SpecialEventAsset();
    HumanTuning::Get();
}

// Callers share one object that is not const: a change made through this pointer is seen by the
// others.
std::shared_ptr<GameSettings> GameSettingsAsset() { return Load("tuning/GameSettings.json", ReadGameSettings); }

std::shared_ptr<HittableSettings> HittableSettingsAsset() { return Load("tuning/HittableSettings.json", HittableSettings::Read); }

std::shared_ptr<LevelCampaign> CampaignAsset() { return Load("levels/Campaign.json", ReadCampaign); }

std::shared_ptr<SpecialEventTuning> SpecialEventAsset() { return Load("tuning/BonusQuests.json", ReadSpecialEvent); }

}  // namespace content
