#pragma once

#include "platform/animation/BoneChain.h"
#include "player/LimbTypes.h"

class Animator;
class ChainAnimator;
class FabrikSolver;
class LimbBase;
class LimbLegController;
class LimbVisualController;
class ParticleSystem;
class ReachingArm;
class SkinnedMeshRenderer;

namespace content {

/// The bones of one tentacle, along -z of `object`, and all that moves and draws them.
struct TentacleRig {
    Ref<GameObject> object;
    chain::Bones bones;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<ChainAnimator> chain;
    /// Both are empty for a tentacle without a target.
    Ref<FabrikSolver> solver;
    Ref<Animator> animator;
    Ref<ParticleSystem> levelUpParticle;
    Ref<ParticleSystem> creationParticle;
};

/// `variant` makes it wave unlike its neighbours.
TentacleRig AddTentacle(GameObject& parent, Ref<GameObject> target, int variant);

/// Gives a limb place the look of that tentacle, hidden until it has a level.
LimbVisualController& AddLimbVisual(const TentacleRig& rig, LimbBase& limb, LimbType kind);

/// The rotation of a limb that leaves the body `heading` degrees right of forward and `elevation` degrees upwards.
inline Quat LimbRotation(float heading, float elevation = 0) { return Euler(elevation, heading + 180, 0); }

/// Gives an arm its tip, resting at `restPosition` under `parent`, and returns the rest point.
GameObject& AddReach(ReachingArm& arm, GameObject& parent, Vec3 restPosition, GameObject& mouth);

/// One leg of the alien on `leg`. Its foot points hang under `footing`, which stays level, round `foot`.
LimbLegController& AddSteppingLeg(LimbBase& leg, GameObject& footing, Vec3 foot, int variant);

}  // namespace content
