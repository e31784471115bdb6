/*
 * Poses a chain of bones between saved start poses and a straightened, drawn-in pose, by the share
 * that currentStep is of totalStep. SaveStartPoses and FillCurveMultipliers must have run for the
 * present bones before stepping, because the checked lookups throw on lists that are too short.
 * Each step is worked out afresh from the start poses, so rounding errors don't pile up.
 */
#include "devtools/limbs/BoneDebugger.h"

#include "platform/overlay/Inspector.h"

void BoneDebugger::FillCurveMultipliers() {
    CurveRotateMultipliers.clear();
    // A curve value of 0 gives the plain pace of 1; 0.5 makes that bone half as fast again.
    for (size_t i = 0; i < bones.size(); ++i) CurveRotateMultipliers.push_back(1 + multiplierCure.Evaluate(Along(i)));
}

void BoneDebugger::TestAngles() const {
    // A place for a breakpoint.
    for (Ref<GameObject> bone : bones) [[maybe_unused]]
        const Quat rotation = bone->LocalRotation();
}

void BoneDebugger::ResetTestCurve() { std::ranges::fill(testCurves, Curve()); }

void BoneDebugger::SaveStartPoses() {
    startPoses.clear();
    for (Ref<GameObject> bone : bones) startPoses.push_back(chain::PoseOf(*bone));
}

void BoneDebugger::ResetBones() {
    chain::Apply(startPoses, bones);
    currentStep = 0;
}

void BoneDebugger::RotateNextStep() {
    // Progress divides by totalStep, so nothing may be posed while it is zero.
    if (totalStep <= 0) return;
    if (currentStep > totalStep) {
        currentStep = totalStep;
        return;
    }
    PoseBones(true);
    ++currentStep;
}

void BoneDebugger::RotatePreviousStep() {
    if (totalStep <= 0) return;
    if (currentStep < 0) {
        currentStep = 0;
        return;
    }
    PoseBones(false);
    --currentStep;
}

void BoneDebugger::PoseBones(bool forward) {
    for (size_t i = 0; i < bones.size(); ++i) {
        // With 3 bones, bone 0 is paired with bone 2. Going forward, a bone turns by its own
        // multiplier and moves by the mirrored one; going backward, the two swap.
        const float own = CurveRotateMultipliers.at(i), mirrored = CurveRotateMultipliers.at(bones.size() - 1 - i);
        const BonePose& start = startPoses.at(i);
        const float z = Lerp(start.position.z, LimbVisualController::ShrunkBoneZ, Progress() * (forward ? mirrored : own));
        bones[i]->SetLocalPose({0, 0, z}, Slerp(start.rotation, NoRotation, Progress() * (forward ? own : mirrored)));
    }
}

void BoneDebugger::CurveTest(int boneIndex) {
    if (totalStep <= 0) return;
    const size_t i = size_t(boneIndex);
    // With the end curves at 0.2 and 0.8, the middle bone of three gets 0.5.
    const float straightness = Lerp(firstBoneCurve.Evaluate(Progress()), lastBoneCurve.Evaluate(Progress()), Along(i));
    bones.at(i)->SetLocalRotation(Slerp(startPoses.at(i).rotation, NoRotation, straightness));
    testCurves.at(i).AddKey(Progress(), straightness);
}

void BoneDebugger::Inspect(Inspector& inspector) {
    inspector.Field("currentStep", currentStep);
    inspector.Field("totalStep", totalStep);
    if (inspector.Button("FillCurveMultipliers")) FillCurveMultipliers();
    if (inspector.Button("TestAngles")) TestAngles();
    if (inspector.Button("ResetTestCurve")) ResetTestCurve();
    if (inspector.Button("SaveStartPoses")) SaveStartPoses();
    if (inspector.Button("ResetBones")) ResetBones();
    if (inspector.Button("RotateNextStep")) RotateNextStep();
    if (inspector.Button("RotatePreviousStep")) RotatePreviousStep();
}
