/*
 * Lays out the rows of capsules at even spacing, gives each a rounded health from the chosen
 * formula, and then sets the road's block count to reach past the last row. `Plan` adds to the
 * list without clearing it, so a second call would double the rows. Looking up a row's position
 * works only after it.
 */
#include "game/endroad/EndRoadPlanner.h"

#include "game/endroad/EndRoadBlock.h"
#include "game/road/RoadPartHandler.h"

namespace {

/// To two significant digits, which read at a glance.
float RoundOff(float health) {
    // A health of 1234 gives a step of 100 and becomes 1200. Below 100 the step stays at 1, so
    // 57.4 becomes 57.
    const float step = std::pow(10.f, std::max(std::floor(std::log10(std::max(health, 1.f))) - 1, 0.f));
    return std::round(health / step) * step;
}

}  // namespace

void EndRoadPlanner::Plan() {
    for (int i = 0; i < groupCount; ++i) {
        const Ref<EndRoadBlockGroup> row = Instantiate(groupTemplate, Owner());
        row->Owner().SetLocalPosition(vec::Forward * (groupSpacing * float(i)));
        row->SetHealth(RoundOff(HealthOfRow(i)));
        row->SetIndex(i);
        endRoadBlockGroups.push_back(row);
    }
    // There is one gap fewer than there are rows: 10 rows spaced by 5 put the last one 45 past the
    // first.
    const float length = Owner().LocalPosition().z + groupSpacing * float(groupCount - 1) + roadEndPadding;
    roadPartHandler->SetRoadBlockCount(CeilToInt(length / RoadPartHandler::RoadBlockLength));
}

float EndRoadPlanner::HealthOfRow(int index) const {
    switch (orderingType) {
        case EndRoadBlockOrderingType::Linear: return linearHealthStart + linearHealthIncrease * float(index);
        case EndRoadBlockOrderingType::Exponential:
            return exponentialHealthStart * std::pow(exponentialHealthMultiplier, float(index));
        case EndRoadBlockOrderingType::Curve: return healthCurve.Evaluate(InverseLerp(0, float(groupCount - 1), float(index)));
    }
    return 0;
}

Vec3 EndRoadPlanner::GiveRoadBlockTransform(int index) const {
    // An index past the end gives the last row, so a score from a longer road still finds a place:
    // 30 among 20 rows gives row 19.
    return endRoadBlockGroups.at(std::min(size_t(std::max(index, 0)), endRoadBlockGroups.size() - 1))->Owner().Position();
}

void EndRoadPlanner::Close() { Owner().SetActive(false); }
