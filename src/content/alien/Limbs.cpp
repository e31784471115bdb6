/*
 * Turns the tuning file into the catalogue of limb levels and builds single arms that belong to no
 * alien. LimbCatalogue keeps the list that ReadCatalogue makes, and ReadLevel fills in one entry
 * with its numbers and its arm and leg meshes. A loose arm uses the same tentacle rig as an
 * attached one, but is bent into a fixed curl and has no target.
 */
#include "content/alien/Limbs.h"

#include "content/alien/TentacleMesh.h"
#include "content/alien/TentacleRig.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/render/Material.h"
#include "player/limbs/ArmController.h"

namespace content {
namespace {

/// What the game can play. The alien's speed is multiplied by that of each of its legs.
constexpr FieldRange Ranges[] = {
    {"health", 0.01f, 1e6f}, {"rate", 0.01f, 100}, {"speed", 0.5f, 2}, {"range", 0.01f, 10}, {"damage", 0.01f, 1e6f},
};

// The level is not read from the entry: the caller gives it, and it also selects the two meshes.
LimbData ReadLevel(const DataValue& entry, LimbTypes level) {
    return std::make_shared<LimbTypeData>(LimbTypeData{
        .LimbType = level,
        .ArmMesh = TentacleMesh(level, LimbType::Arm),
        .LegMesh = TentacleMesh(level, LimbType::Leg),
        .Health = entry.Float("health", Ranges),
        .MainArmRendererMaterials = {Material::Standard()},
        .MainLegRendererMaterials = {Material::Standard()},
        .BonusAttackRateMultiplier = entry.Float("rate", Ranges),
        .BonusMoveSpeedMultiplier = entry.Float("speed", Ranges),
        .BonusAttackRangeMultiplier = entry.Float("range", Ranges),
        .BonusAttackDamageMultiplier = entry.Float("damage", Ranges),
    });
}

std::vector<LimbData> ReadCatalogue() {
    const DataValue levels = DataValue::Load("tuning/limbs.json")["levels"];
    const std::vector<DataValue> entries = levels.Items();
    if (entries.size() != MaxLimbLevel) levels.Fail(fmt::format("must hold exactly {} levels", MaxLimbLevel));
    std::vector<LimbData> catalogue;
    // An entry's level is its position in the file plus one: the catalogue is still empty when the
    // first is read, which makes it level 1. Reordering the file therefore renumbers the limbs.
    for (const DataValue& entry : entries) catalogue.push_back(ReadLevel(entry, LimbTypes(catalogue.size() + 1)));
    return catalogue;
}

}  // namespace

const std::vector<LimbData>& LimbCatalogue() { return *Assets::Cached<std::vector<LimbData>>("Limbs", ReadCatalogue); }

ArmController& AddLooseArm(GameObject& parent) {
    constexpr float Scale = 0.7f;
    constexpr float Shortening = 0.66f;
    constexpr float CurlDegrees = 17;

    ArmController& arm = parent.CreateChild("Loose arm").Add<ArmController>();
    const TentacleRig rig = AddTentacle(arm.Owner(), nullptr, parent.SiblingIndex());
    rig.object->SetLocalPose({-0.1f, 0.15f, -0.36f}, LimbRotation(55, 8)).SetLocalScale(Scale);
    // Starts at 1, so the root bone keeps its pose. The turn grows along the arm and reaches 17 *
    // 1.1 = 18.7 degrees at the last bone. With a single bone the loop does not run, so the
    // division by size - 1 never meets a zero.
    for (size_t bone = 1; bone < rig.bones.size(); ++bone) {
        const float along = float(bone) / float(rig.bones.size() - 1);
        rig.bones[bone]->SetLocalPose(rig.bones[bone]->LocalPosition() * Shortening,
                                      Euler(0, -CurlDegrees * (0.5f + 0.6f * along), 0));
    }
    rig.chain->wavingRange = 3.5f;
    rig.chain->motionInfluence = 0.6f;
    arm.Owner().Find("Effects")->SetLocalPosition(vec::Up * 0.3f);
    AddLimbVisual(rig, arm, LimbType::Arm);
    return arm;
}

}  // namespace content
