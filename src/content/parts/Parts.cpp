/*
 * Gathers the templates of the road's objects into one list and sets up what those objects share
 * in a scene. The list starts with the gates and the money pile, then takes in the families that
 * other builders supply.
 */
#include "content/parts/Parts.h"

#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "content/parts/PartTuning.h"
#include "game/capsules/GlassShatterEffect.h"
#include "game/endroad/MoneyPile.h"
#include "platform/scene/Scene.h"

namespace content {

std::vector<Template<>> RoadPartTemplates() {
    std::vector<Template<>> all{
        {"GateBase", parts::BuildStatGate},
        {"ArmGate", parts::BuildArmGate},
        {"ArmAddGate", parts::BuildAddArmGate},
        {"MoneyPile",
         [](GameObject& root) {
             // The tuning is looked up when a pile is built, not when the list is made.
             AddTwinkle(parts::AddMoneyPile(root, PartTuning::Get().roadMoney).Owner()).playOnEnable = true;
         }},
    };
    for (const auto& family :
         {parts::ObstacleTemplates(), parts::BoosterTemplates(), parts::WallTemplates(), parts::UfoTemplates()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

void AddRoadPartServices(Scene& scene) {
    parts::AddEndRoads(scene);
    parts::AddBoosterMaterials(scene);

    constexpr Vec3 MiddleOfTube{0, 1.5f, 0};
    GameObject& shatter = scene.CreateObject("GlassShatterEffect");
    // The burst sits on a child, 1.5 above wherever the effect object stands.
    shatter.Add<GlassShatterEffect>().shatterParticle = AddGlassBurst(shatter.CreateChild("Tube", MiddleOfTube), 1.5f);
}

}  // namespace content
