#pragma once

#include "platform/animation/BoneChain.h"

class FabrikSolver;

/// Brings a bone chain to life. It lays a travelling wave and the drag of its own motion over whatever pose others give
/// the bones, and can hand the chain over to an IK solver.
class ChainAnimator : public Component {
public:
    /// From the root outwards.
    chain::Bones bones;
    /// How much of all this shows. At 0 the bones are left alone.
    float amount = 1;

    /// Radians a second.
    float wavingSpeed = 3;
    /// Degrees that a bone in the middle swings; the tip swings more.
    float wavingRange = 5;
    float waveOffset = 0;
    /// The up-and-down swing as a part of the sideways one.
    float verticalWaving = 0.6f;
    /// How far the chain trails behind when its root moves.
    float motionInfluence = 1;
    /// The tip stays where the pose has it, as a planted foot must.
    bool pinTip = false;

    /// A solver on the same bones, which should not move them itself.
    Ref<FabrikSolver> solver;
    /// The chain follows the solver by `ikBlend`; it eases in and out.
    bool useIk = false;
    float ikBlend = 1;
    /// While following, the root keeps its own direction and only the rest of the chain swings over.
    bool partialBlend = false;
    /// Stretches a free chain. One that follows the solver keeps its tip on the goal and ripples with the extra length.
    float lengthMultiplier = 1;

    /// While following, the last bones wind round this object, at the height of the solver's tip.
    Ref<GameObject> coilAround;
    /// In world units.
    float coilRadius = 0.35f;

    /// Hands the chain over to the solver with a partial blend, or takes it back.
    void FollowIk(bool follow) {
        useIk = partialBlend = follow;
        ikBlend = follow ? 1 : 0;
    }

    /// Draws an offset, a speed and a range of its own, so that neighbouring chains do not wave in step.
    void WaveAtRandom();

    /// For the chain system: one frame.
    void Animate();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float Fraction(size_t bone) const { return float(bone) / float(bones.size() - 1); }
    void ReadBasePose();
    void Advance(const GameObject& space, float seconds);
    void Wave(const GameObject& space);
    void FollowSolver(const GameObject& space);
    void Coil(const GameObject& space);

    /// What others last gave the bones, and what this last gave them.
    std::vector<BonePose> basePose;
    std::vector<BonePose> shownPose;
    std::vector<Vec3> joints;
    std::vector<Vec3> scratch;
    Vec3 axis;
    /// Two directions across the chain, in a bone's space.
    Vec3 across;
    Vec3 above;
    Vec3 lastRootPosition;
    /// The tip's lag in the world, and its rate of change.
    Vec3 sway;
    Vec3 swayVelocity;
    /// From the solver's tip to the middle of the coil, in the world.
    Vec3 coilOffset;
    float phase = 0;
    float ikWeight = 0;
    float coilWeight = 0;
    bool isApplied = false;
};
