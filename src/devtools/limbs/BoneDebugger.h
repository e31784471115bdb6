#pragma once

#include "platform/animation/BoneChain.h"
#include "platform/core/Curve.h"
#include "player/limbs/LimbVisualController.h"

/// Draws a bone chain in, one step at a time, to try out how fast each bone should go.
class BoneDebugger : public Component {
public:
    static constexpr auto RotateMult2ipliers = LimbVisualController::ShrinkMultiplyTable;

    int currentStep = 0;
    int totalStep = 0;
    Curve firstBoneCurve;
    Curve lastBoneCurve;
    Curve multiplierCure;
    /// One for each bone, like the three lists below.
    std::vector<Curve> testCurves;
    chain::Bones bones;
    std::vector<BonePose> startPoses;
    std::vector<float> CurveRotateMultipliers;

    void FillCurveMultipliers();
    void TestAngles() const;
    void ResetTestCurve();
    void SaveStartPoses();
    void ResetBones();
    void RotateNextStep();
    void RotatePreviousStep();
    /// Straightens one bone by a blend of the two end curves, and notes the value in its test curve.
    void CurveTest(int boneIndex);

    void Inspect(Inspector& inspector) override;

private:
    float Progress() const { return float(currentStep) / float(totalStep); }
    float Along(size_t bone) const { return float(bone) / float(bones.size() - 1); }
    void PoseBones(bool forward);
};
