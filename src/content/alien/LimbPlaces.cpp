#include "content/alien/LimbPlaces.h"

namespace content {
namespace {

constexpr int ArmsPerLevel = 4;
constexpr float RowPitch = 0.47f;
constexpr float InnerColumn = 1.28f;
constexpr float OuterColumn = 2.1f;
constexpr float SlotHeight = 1.25f;
constexpr float RootHeight = 0.8f;
constexpr float FlankX = 0.5f;
constexpr float HeadOverhang = 0.4f;
/// How much farther the head reaches ahead of its middle than the leg slots do behind the root; negative, as they reach farther.
constexpr float EndsDifference = -0.9f;

/// Arms come in left and right pairs, row by row towards the head, with their slots staggered in two columns.
LimbPlace ArmPlace(int id) {
    const int row = id / 2;
    const float side = id % 2 == 0 ? 1 : -1;
    // Within a level the front row opens first, and takes the inner column.
    const bool inner = row % 2 == 0;
    const float z = float(inner ? row + 1 : row - 1) * RowPitch;
    return {id,
            true,
            id / ArmsPerLevel,
            {side * (inner ? InnerColumn : OuterColumn), SlotHeight, z},
            {side * FlankX, RootHeight, z},
            side * 90};
}

/// Legs fan out behind the tail.
LimbPlace LegPlace(int index) {
    const float side = index % 2 == 0 ? 1 : -1;
    const bool inner = index < 2;
    const Vec3 slot(side * (inner ? 0.52f : 1.42f), SlotHeight, inner ? -1.4f : -0.95f);
    const Vec3 root(side * (inner ? 0.2f : 0.4f), RootHeight - 0.15f, inner ? -0.4f : -0.2f);
    return {
        ArmPlaceCount + index, false, std::max(index - 1, 0), slot, root, std::atan2(slot.x - root.x, slot.z - root.z) * Rad2Deg};
}

}  // namespace

const std::vector<LimbPlace>& LimbPlaces() {
    static const std::vector<LimbPlace> places = [] {
        std::vector<LimbPlace> all;
        for (int id = 0; id < ArmPlaceCount; ++id) all.push_back(ArmPlace(id));
        for (int index = 0; index < LegPlaceCount; ++index) all.push_back(LegPlace(index));
        return all;
    }();
    return places;
}

float BodyLength(int stretchLevel) { return float(2 * stretchLevel + 1) * RowPitch + HeadOverhang; }

Vec3 BodyRootPosition(int stretchLevel) { return {0, 0, -(BodyLength(stretchLevel) + EndsDifference) / 2}; }

}  // namespace content
