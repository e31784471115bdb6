#pragma once

#include <vector>

#include "platform/scene/Template.h"

class Barricade;
class CollectedPiece;
class EffectWaterLeak;
class Scene;
enum class BarricadeType;

/// What stands on the road, apart from humans and their vehicles.
namespace content {

/// The gates, boosters, obstacles, walls, UFOs and money that a level sheet can place, each named by its label.
std::vector<Template<>> RoadPartTemplates();
/// The end road's handler, and the effects and materials that the road's objects share.
void AddRoadPartServices(Scene& scene);

Template<CollectedPiece> EggTemplate();
Template<EffectWaterLeak> WaterLeakTemplate();
/// A barricade 3.4 wide and 1 deep, inactive until its group activates it.
Barricade& AddBarricade(GameObject& parent, BarricadeType type, Vec3 localPosition);

}  // namespace content
