#pragma once

#include <vector>

#include "platform/animation/BoneChain.h"

class FabrikSolver;

/// The slow, bench version of a limb's drawing in and reaching out, with two stored poses to compare it with.
class LimbBoneController : public Component {
public:
    struct BonePose {
        Vec3 Position;
        /// Euler angles.
        Vec3 Rotation;
    };

    /// From the root outwards.
    chain::Bones bones;
    std::vector<BonePose> defaultPose;
    std::vector<BonePose> halfPose;
    /// What the last `Shrink` started from.
    std::vector<Quat> startRotations;
    std::vector<float> startPosZList;

    const chain::Bones& Bones() const { return bones; }

    void FillPose(std::vector<BonePose>& currentPose) const;
    void CreateDefaultPose() { FillPose(defaultPose); }
    void CreateHalfPose();
    void SetPose(const std::vector<BonePose>& bonePoses);
    void SetDefaultPose() { SetPose(defaultPose); }
    void SetHalfPose() { SetPose(halfPose); }

    void Shrink();
    /// Back to the pose that the last `Shrink` started from.
    Routine UnShrink();
    /// Onto the solver's poses.
    Routine UnShrinkTargeted(Ref<FabrikSolver> solver);

    void Inspect(Inspector& inspector) override;

private:
    /// Takes each bone from where it is now to `goal(bone, its pose now)`.
    Routine Blend(float seconds, std::function<::BonePose(size_t, ::BonePose)> goal);
};
