#pragma once

#include "platform/animation/BoneChain.h"
#include "platform/core/Event.h"

/// Bends a bone chain so that its last bone meets a target, by forward and backward reaching.
/// Every solve starts afresh from an arch that leaves the root the way the chain rests, so the result depends on the
/// target alone: it neither drifts nor kinks.
class FabrikSolver : public Component {
public:
    /// From the root outwards. Their pose on waking gives the bone lengths.
    chain::Bones bones;
    Ref<GameObject> target;
    /// Solves every frame, after the animators.
    bool autoSolve = true;
    /// Off for a solver whose poses others put on the bones.
    bool moveBones = true;
    int maxIterations = 10;
    float tolerance = 0.01f;

    Event<> OnSolved;

    /// Scales every bone in proportion, to a length in world units. It shows with the next solve.
    void RescaleChain(float length) { totalLength = std::max(length, 1e-3f); }
    /// One for each bone: the rest pose until the first solve.
    std::span<const BonePose> LastLocalPoses() const { return poses; }
    /// In the space of the first bone's parent.
    std::span<const Vec3> LastJoints() const { return joints; }

    void Solve();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void LayOutArch(Vec3 goal, float length);
    void Reach(Vec3 goal, float length);

    /// Each bone's part of the total length.
    std::vector<float> shares;
    std::vector<Vec3> joints;
    std::vector<BonePose> poses;
    Vec3 axis;
    Quat rootRotation = NoRotation;
    float totalLength = 0;
};
