#pragma once

#include <vector>

#include "game/levels/LevelSheet.h"
#include "platform/scene/Template.h"

class HumanGroup;
enum class HumanGroupAttributeType;

namespace content {

/// The groups and vehicles that a level sheet can place, each named by its label.
std::vector<Template<>> HumanPartTemplates();
/// How many humans the group of each kind of sheet row has room for.
GroupSeats HumanGroupSeats();
/// The eggs that a catch of each kind of human in a sheet gives.
CatchEggs HumanCatchEggs();
/// A plain group with room for 18, about 3 wide and 5 deep from its origin on.
Template<HumanGroup> HumanGroupTemplate();
/// Makes `root` a group whose humans stand, or sit, at `points` of `floor` and face `yaw`. On a vehicle nobody is armed.
HumanGroup& AddHumanGroup(GameObject& root, HumanGroupAttributeType attribute, GameObject& floor, const std::vector<Vec3>& points,
                          float yaw);

}  // namespace content
