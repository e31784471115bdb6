/*
 * Poses limbs from inspector buttons: a random height for each leg, and a yaw for each limb that
 * is mirrored between the two sides.
 */
#include "devtools/limbs/LegPosEditor.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "platform/overlay/Inspector.h"

namespace {

constexpr float RestYaw = 82;

// The side is 1 or -1 and mirrors the yaw. Four limbs stand 42.5 degrees apart, at 5, 47.5, 90 and
// 132.5. An empty list is harmless, as the division happens inside the loop.
void Fan(const std::vector<Ref<GameObject>>& limbs, float side) {
    for (size_t i = 0; i < limbs.size(); ++i)
        limbs[i]->SetLocalEuler({0, side * (170.f / float(limbs.size()) * float(i) + 5), 0});
}

}  // namespace

void LegPosEditor::RandomizeLegPoseY() {
    // Only the height changes; x and z are read back so that the leg keeps its place.
    for (Ref<GameObject> leg : legs)
        leg->SetLocalPosition({leg->LocalPosition().x, MinMaxRandom(randomYRange), leg->LocalPosition().z});
}

void LegPosEditor::RandomizeRotation() {
    Fan(leftLimbs, 1);
    Fan(rightLimbs, -1);
}

void LegPosEditor::SetOriginalRotation() {
    for (Ref<GameObject> limb : leftLimbs) limb->SetLocalEuler({0, RestYaw, 0});
    for (Ref<GameObject> limb : rightLimbs) limb->SetLocalEuler({0, -RestYaw, 0});
}

void LegPosEditor::GetOriginalPoses() {
    for (Ref<GameObject> leg : legs) originalPoses.push_back(chain::PoseOf(*leg));
}

void LegPosEditor::Inspect(Inspector& inspector) {
    inspector.Field("randomYRange", randomYRange);
    if (inspector.Button("RandomizeLegPoseY")) RandomizeLegPoseY();
    if (inspector.Button("RandomizeRotation")) RandomizeRotation();
    if (inspector.Button("SetOriginalRotation")) SetOriginalRotation();
}
