/*
 * Turns the records of a layout into objects on the road. A record works out a label, has the
 * template of that name built at its placement, then looks in the result for the gate, vehicle or
 * group that takes its settings. A label without a template is logged and gives an empty object,
 * which the settings step passes over.
 */
#include "game/levels/LevelRecords.h"

#include "game/gates/Gate.h"
#include "game/humans/HumanGroup.h"
#include "game/levels/LevelPartDatabase.h"
#include "game/vehicles/HumanVehicle.h"

namespace Tarvo::LevelParser {
namespace {

// By the value of their enums.
constexpr std::string_view BoosterLabels[] = {"BoosterSpeedDown", "BoosterSpeedUp", "BoosterSlime"};
// The blank name belongs to Invalid, and makes CreateObjectRuntime below refuse such a group.
constexpr std::string_view GroupLabels[] = {
    "",           "HumanGroupNormal", "HumanGroupBarricadeNormal", "HumanGroupBarricadePolice", "HumanGroupBarricadeArmy",
    "HumanTruck", "DestructibleTruck"};
constexpr std::string_view UfoTypeNames[] = {"Invalid", "TankerL", "TankerR", "BonusR", "BonusL", "BonusU"};
// Looked up letter for letter, so a name here must match its template's, capitals included.
constexpr std::string_view ObstacleLabels[] = {
    "Barrier", "CircularSawHorizontal", "CircularSawVertical", "Cone", "Inout1", "Inout2", "HumanPod", "Spike3", "Spike6",
    "Spike9"};

template <class Enum, size_t Count>
std::string NameOf(Enum value, const std::string_view (&names)[Count], std::string_view fallback) {
    // A value below 0 turns into a huge size_t, so it takes the fallback too.
    return std::string(size_t(value) < Count ? names[size_t(value)] : fallback);
}

/// Empty, with an error, when no template has the label.
Ref<GameObject> Create(std::string_view label, const Placement& placement) {
    const Template<> part = LevelPartDatabase::GetLevelPartTemplate(label);
    if (part)
        return Instantiate(part, placement.parent, [&](GameObject& root) { root.SetLocalPosition(placement.localPosition); });
    Log::Error("No level part is labelled {}", label);
    return nullptr;
}

// An empty object gives an empty part, so callers need to test only the result.
template <class T> Ref<T> PartOf(Ref<GameObject> object) { return object ? object->GetComponentInChildren<T>() : nullptr; }

}  // namespace

// Runs for records with no version of their own, such as the level's end, and for a human group
// without a label.
Ref<GameObject> ParserBaseData::CreateObjectRuntime(const Placement&) const {
    Log::Error("This shouldn't be called");
    return nullptr;
}

Ref<GameObject> ParserArmGateData::CreateObjectRuntime(const Placement& placement) const {
    Ref<GameObject> object = Create("ArmGate", placement);
    if (Ref<Gate> gate = PartOf<Gate>(object)) gate->SetRequirementOverrides(EggRequirements, HitRequirements);
    return object;
}

std::string ParserBoosterData::GetLabel(BoosterType type) { return NameOf(type, BoosterLabels, "BoosterSlow"); }

Ref<GameObject> ParserBoosterData::CreateObjectRuntime(const Placement& placement) const {
    return Create(GetLabel(Type), placement);
}

GateTypes ParserGateData::GetGateType(GateType type) {
    switch (type) {
        case GateType::Speed: return GateTypes::FireRate;
        case GateType::Power: return GateTypes::Power;
        case GateType::AddArm: return GateTypes::AddArm;
        default: return GateTypes::Range;
    }
}

Ref<GameObject> ParserGateData::CreateObjectRuntime(const Placement& placement) const {
    // This gate has a template of its own and is given none of the record's values.
    if (Type == GateType::AddArm) return Create("ArmAddGate", placement);
    Ref<GameObject> object = Create("GateBase", placement);
    if (Ref<Gate> gate = PartOf<Gate>(object)) {
        gate->SetType(GetGateType(Type));
        gate->SetBaseValue(BaseValue);
        gate->SetIncreaseValue(IncreaseValue);
        gate->SetArmored(ArmorAmount);
        gate->SetSliding(IsSliding);
        gate->SetSlime(IsSlimeArmor);
        // Comes after the setters, so that the refresh finds every value in place.
        gate->UpdateVisual();
    }
    return object;
}

HumanType ParserHumanGroupData::ParserTypeToHumanType(HumanParserTypes type) {
    // The parser's list starts with Invalid, which puts its values one above those of HumanType:
    // Fat is 3 there and 2 here, BossShooter2 is 11 and 10. Both lists must therefore keep the
    // same order. Whatever lies outside that span becomes Normal.
    return type >= HumanParserTypes::Fat && type <= HumanParserTypes::BossShooter2 ? HumanType(int(type) - 1) : HumanType::Normal;
}

Ref<GameObject> ParserHumanGroupData::CreateObjectRuntime(const Placement& placement) const {
    const std::string label = NameOf(AttributeType, GroupLabels, "");
    if (label.empty()) return ParserBaseData::CreateObjectRuntime(placement);

    std::vector<HumanType> types;
    std::ranges::transform(HumanTypes, std::back_inserter(types), ParserTypeToHumanType);
    Ref<GameObject> object = Create(label, placement);
    // A vehicle is tried first and takes one speed; a group takes both, for its first and its last
    // human.
    if (Ref<HumanVehicle> vehicle = PartOf<HumanVehicle>(object)) {
        vehicle->SetHumans(types);
        vehicle->SetSpeed(MoveSpeed1);
    } else if (Ref<HumanGroup> group = PartOf<HumanGroup>(object)) {
        group->SetHumans({MoveSpeed1, MoveSpeed2}, types);
    }
    return object;
}

std::string ParserUfoData::GetLabel(UfoType type) { return "Ufo" + NameOf(type, UfoTypeNames, "Invalid"); }

Ref<GameObject> ParserUfoData::CreateObjectRuntime(const Placement& placement) const {
    // An invalid type gives nothing and logs nothing.
    if (Type == UfoType::Invalid) return nullptr;
    // Checked ahead of Create, so that the error can name the type as well as the label.
    if (LevelPartDatabase::GetLevelPartTemplate(GetLabel(Type))) return Create(GetLabel(Type), placement);
    Log::Error("Ufo prefab load failed with label: {0} for type: {1}", GetLabel(Type), NameOf(Type, UfoTypeNames, "Invalid"));
    return nullptr;
}

Ref<GameObject> ParserMoneyData::CreateObjectRuntime(const Placement& placement) const { return Create("MoneyPile", placement); }

std::string ParserObstacleData::GetLabel(ObstacleType type) { return NameOf(type, ObstacleLabels, "Barrier"); }

Ref<GameObject> ParserObstacleData::CreateObjectRuntime(const Placement& placement) const {
    return Create(GetLabel(Type), placement);
}

// Short wins when both are set.
std::string ParserWallData::GetLabel(bool isShort, bool isWide) { return isShort ? "WallShort" : isWide ? "WallWide" : "Wall"; }

Ref<GameObject> ParserWallData::CreateObjectRuntime(const Placement& placement) const {
    return Create(GetLabel(IsShort, IsWide), placement);
}

}  // namespace Tarvo::LevelParser
