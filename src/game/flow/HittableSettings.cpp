/*
 * Reads the health tables for normal and bonus levels and looks values up by type and level. The
 * overloads for humans, barricades and vehicles first turn their own type into a HittableType,
 * then share one lookup, which picks the table by whether a bonus level is on.
 */
#include "game/flow/HittableSettings.h"

#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/humans/HumanType.h"
#include "game/obstacles/Barricade.h"
#include "game/vehicles/VehicleType.h"
#include "platform/core/DataFile.h"

namespace {

// Must keep the order of HittableType, since a name's position becomes its type.
constexpr std::string_view TypeNames[] = {"Normal",     "Armored",    "Fat",   "Shooter1",     "Shooter2",     "Boss1",
                                          "Boss2",      "Boss3",      "Boss4", "BossShooter1", "BossShooter2", "Barricade1",
                                          "Barricade2", "Barricade3", "Car1",  "Car2",         "HumanPod"};

/// The damage that a thing takes: an end road's capsules are the toughest, at tens of thousands.
constexpr FieldRange Ranges[] = {{"Health", 0, 1e7f}};

std::vector<HittableSettings::HittableData> ReadTable(const DataValue& table) {
    std::vector<HittableSettings::HittableData> rows;
    for (std::string_view name : TypeNames) {
        // The count of rows so far is this name's position: at "Fat" there are two, which gives
        // type 2.
        HittableSettings::HittableData row{std::string(name), HittableType(rows.size())};
        row.Data = table[name].Floats(1, RangeOf(Ranges, "Health"));
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The type that stands `offset` after `first`, or `Normal` if that is not between `first` and `last`.
HittableType TypeFrom(HittableType first, int offset, HittableType last) {
    // Barricade1 is 11, so an offset of 2 gives 13, Barricade3, and an offset of 3 falls back to
    // Normal.
    return offset >= 0 && offset <= int(last) - int(first) ? HittableType(int(first) + offset) : HittableType::Normal;
}

}  // namespace

float HittableSettings::GetData(HittableType type, int index) const {
    const auto& table = GameManager::IsBonusLevel() ? BonusHittables : AllHittables;
    const auto row = std::ranges::find(table, type, &HittableData::Type);
    // In a row of three values, index 5 reads the third and index -1 the first.
    if (row != table.end() && !row->Data.empty()) return row->Data[size_t(std::clamp(index, 0, int(row->Data.size()) - 1))];
    // As size_t a negative type becomes huge, so it fails the bounds test too.
    Log::Error("No data found for {0}", size_t(type) < std::size(TypeNames) ? TypeNames[size_t(type)] : "an unknown type");
    return 0;
}

float HittableSettings::GetData(HumanType type, int index) const {
    return GetData(TypeFrom(HittableType::Normal, int(type), HittableType::BossShooter2), index);
}

float HittableSettings::GetData(BarricadeType type, int index) const {
    return GetData(TypeFrom(HittableType::Barricade1, int(type), HittableType::Barricade3), index);
}

float HittableSettings::GetData(VehicleType type, int index) const {
    return GetData(type == VehicleType::DestructibleCar ? HittableType::Car2 : HittableType::Car1, index);
}

int HittableSettings::CurrentIndex() {
    // Makes the same choice as GetData, so that index and table belong together.
    return GameManager::IsBonusLevel() ? SaveData::BonusRoundLevel() : SaveData::CurrentLevel();
}

HittableSettings HittableSettings::Read(const DataValue& data) {
    return {ReadTable(data["AllHittables"]), ReadTable(data["BonusHittables"])};
}
