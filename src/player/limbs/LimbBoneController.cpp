/*
 * Moves a chain of bones to stored poses at once, or towards a goal over several frames through
 * Blend. Shrink records each bone's z and rotation, and UnShrink returns to those, so Shrink has
 * to run first. Shrink starts its own routine, while the two opposite moves hand theirs to the
 * caller. All lists go by bone index, so the bones must not change in between.
 */
#include "player/limbs/LimbBoneController.h"

#include "platform/animation/FabrikSolver.h"
#include "platform/core/Time.h"
#include "platform/overlay/Inspector.h"
#include "player/limbs/LimbVisualController.h"

namespace {

constexpr float ShrinkSeconds = 5;
constexpr float UnShrinkSeconds = 0.5f;
constexpr float TargetedSeconds = 10;

BonePose WithZ(BonePose pose, float z, Quat rotation) { return {{pose.position.x, pose.position.y, z}, rotation}; }

}  // namespace

void LimbBoneController::FillPose(std::vector<BonePose>& currentPose) const {
    currentPose.clear();
    for (Ref<GameObject> bone : bones) currentPose.push_back({bone->LocalPosition(), bone->LocalEuler()});
}

void LimbBoneController::CreateHalfPose() {
    halfPose = defaultPose;
    // Halves the offsets between bones and keeps their rotations: a bone at z 2 goes to z 1.
    for (BonePose& pose : halfPose) pose.Position *= 0.5f;
}

void LimbBoneController::SetPose(const std::vector<BonePose>& bonePoses) {
    for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetLocalPose(bonePoses.at(i).Position, Euler(bonePoses[i].Rotation));
}

void LimbBoneController::Shrink() {
    startPosZList.clear();
    startRotations.clear();
    for (Ref<GameObject> bone : bones) {
        startPosZList.push_back(bone->LocalPosition().z);
        startRotations.push_back(bone->LocalRotation());
    }
    StartRoutine(
        Blend(ShrinkSeconds, [](size_t, ::BonePose from) { return WithZ(from, LimbVisualController::ShrunkBoneZ, NoRotation); }));
}

Routine LimbBoneController::UnShrink() {
    return Blend(UnShrinkSeconds,
                 [this](size_t i, ::BonePose from) { return WithZ(from, startPosZList.at(i), startRotations.at(i)); });
}

Routine LimbBoneController::UnShrinkTargeted(Ref<FabrikSolver> solver) {
    // Blend asks for the goal again on every frame, so the bones follow a solver that is still
    // moving.
    return Blend(TargetedSeconds, [solver](size_t i, ::BonePose) { return solver->LastLocalPoses()[i]; });
}

Routine LimbBoneController::Blend(float seconds, std::function<::BonePose(size_t, ::BonePose)> goal) {
    std::vector<::BonePose> start;
    for (Ref<GameObject> bone : bones) start.push_back(chain::PoseOf(*bone));

    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        // Time is added before the pose is set, so the last pass does not stop short: over 0.5 s,
        // a step from 0.48 to 0.5 makes done 1.
        elapsed += Time::Delta();
        const float done = elapsed / seconds;
        for (size_t i = 0; i < bones.size(); ++i) {
            const ::BonePose end = goal(i, start[i]);
            bones[i]->SetLocalPose(Lerp(start[i].position, end.position, done), Lerp(start[i].rotation, end.rotation, done));
        }
    }
}

void LimbBoneController::Inspect(Inspector& inspector) {
    if (inspector.Button("SetDefaultPose")) SetDefaultPose();
    if (inspector.Button("SetHalfPose")) SetHalfPose();
}
