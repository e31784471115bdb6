/*
 * Layers a wave, a springy lag and an optional solver's shape over the pose that others give a
 * bone chain. Each frame it recovers that underlying pose, bends it into joint positions, blends
 * those towards the solver's joints, perhaps coiled, and turns the result back into bone poses.
 * What it wrote is remembered, so that the next frame can tell its own output from a new pose set
 * by others.
 */
#include "platform/animation/ChainAnimator.h"

#include "platform/animation/ChainSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

/// Radians of the wave that fit on the chain.
constexpr float WaveSpan = 6.5f;
constexpr float IkEaseInSeconds = 0.1f;
constexpr float IkEaseOutSeconds = 0.3f;
constexpr float CoilSeconds = 0.12f;

// The lag is the distance the root covers in this time: 0.45 units at 10 units a second, reaching
// the limit at 20.
constexpr float SwaySeconds = 0.045f;
constexpr float MaxSway = 0.9f;
constexpr float SwayStiffness = 110;
// Well below critical damping for this stiffness, which would be about 21, so the tip swings past
// and settles.
constexpr float SwayDamping = 9;
constexpr float MaxSwayStep = 1.0f / 60;

/// The ripple of a reaching chain: its height for each unit of spare length, its limit, and its pace against the wave's.
constexpr float RipplePerSlack = 0.2f;
constexpr float MaxRipple = 0.32f;
constexpr float RipplePace = 4;
/// The same for the bow with which it leaves its root.
constexpr float BowPerLength = 0.22f;
constexpr float MaxBow = 0.85f;

/// The part of the bones that a coil takes, the radians that it winds, and how far it climbs, in radii.
constexpr float CoilShare = 0.47f;
// About 1.2 turns.
constexpr float CoilAngle = 7.5f;
constexpr float CoilRise = 1.1f;

}  // namespace

void ChainAnimator::Awake() {
    axis = chain::AxisOf(bones);
    // A chain that runs nearly along y is crossed with forward instead, since the cross product
    // with a parallel vector vanishes.
    across = Normalized(Cross(std::abs(axis.y) < 0.9f ? vec::Up : vec::Forward, axis));
    above = Cross(axis, across);
    for (Ref<GameObject> bone : bones) basePose.push_back(chain::PoseOf(*bone));
    shownPose = basePose;
    joints.resize(bones.size());
    scratch.resize(bones.size());
}

void ChainAnimator::OnEnable() {
    // Without this, a move made while disabled would count as one frame's motion and fling the
    // tip.
    lastRootPosition = bones[0]->Position();
    sway = swayVelocity = vec::Zero;
    ikWeight = coilWeight = 0;
    ChainSystem::Get().animators.Add(*this);
}

void ChainAnimator::OnDisable() { ChainSystem::Get().animators.Remove(*this); }

void ChainAnimator::WaveAtRandom() {
    waveOffset = Random::Range(1.f, 70.f);
    wavingSpeed = Random::Range(2.f, 5.f);
    wavingRange = Random::Range(4.f, 6.f);
}

void ChainAnimator::Animate() {
    const GameObject& space = *bones[0]->Parent();
    Advance(space, Time::Delta());
    // Time advances even at amount 0. While `isApplied` is still set, one more pass runs to put
    // the base pose back.
    if (amount <= 0 && !isApplied) return;

    ReadBasePose();
    isApplied = amount > 0 && space.WorldScale().x > 1e-4f;
    if (isApplied) {
        Wave(space);
        if (ikWeight > 0 && solver) FollowSolver(space);
        chain::JointsToPoses(joints, axis, basePose[0].rotation, shownPose);
    } else {
        shownPose = basePose;
    }
    chain::Apply(shownPose, bones);
    // Read back, since an object normalises the rotation that it is given.
    for (size_t i = 0; i < bones.size(); ++i) shownPose[i] = chain::PoseOf(*bones[i]);
}

void ChainAnimator::ReadBasePose() {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose pose = chain::PoseOf(*bones[i]);
        // A bone that still holds what was last written keeps its old base; any difference means
        // that someone else posed it. Taking the shown pose as the base would pile the wave upon
        // itself.
        if (pose != shownPose[i]) basePose[i] = pose;
    }
}

void ChainAnimator::Advance(const GameObject& space, float seconds) {
    // A paused frame would divide by zero below.
    if (seconds <= 0) return;
    phase += wavingSpeed * seconds;
    const float wantedIk = useIk ? Clamp01(ikBlend) : 0;
    ikWeight = MoveTowards(ikWeight, wantedIk, seconds / (wantedIk > ikWeight ? IkEaseInSeconds : IkEaseOutSeconds));
    coilWeight = MoveTowards(coilWeight, coilAround ? 1.f : 0.f, seconds / CoilSeconds);

    const Vec3 root = space.Position();
    const Vec3 drag = ClampLength((lastRootPosition - root) / seconds * SwaySeconds, MaxSway) * motionInfluence;
    lastRootPosition = root;
    // Short steps keep the spring stable through a long frame: 0.04 seconds becomes two steps of
    // 1/60 and a remainder.
    for (float left = seconds; left > 0; left -= MaxSwayStep) {
        const float step = std::min(left, MaxSwayStep);
        swayVelocity += ((drag - sway) * SwayStiffness - swayVelocity * SwayDamping) * step;
        sway += swayVelocity * step;
    }
}

void ChainAnimator::Wave(const GameObject& space) {
    const float stretch = useIk ? 1 : LerpUnclamped(1, lengthMultiplier, amount);
    for (size_t i = 0; i < bones.size(); ++i) {
        const float t = Fraction(i);
        const float angle = phase + waveOffset - t * WaveSpan;
        // The two swings differ in pace, so that the tip never retraces its path.
        const Vec3 swing = above * std::sin(angle) + across * (verticalWaving * std::sin(angle * 0.73f + 1.3f));
        // Halved because a quaternion takes half the angle. With a range of 5 and amount 1, the
        // swing about `above` peaks near 3 degrees at the root, 6 halfway and 15 at the tip.
        const float halfRange = amount * wavingRange * Deg2Rad * (0.6f + 2.4f * t * t) / 2;
        shownPose[i] = {basePose[i].position * (i == 0 ? 1 : stretch),
                        basePose[i].rotation * glm::normalize(Quat(1, swing * halfRange))};
    }
    chain::PosesToJoints(shownPose, joints);

    Vec3 tipShift = space.InverseTransformDirection(sway) * amount;
    // Pinning replaces the sway by exactly the shift that returns the tip to its place in the base
    // pose.
    if (pinTip) {
        chain::PosesToJoints(basePose, scratch);
        tipShift = scratch.back() - joints.back();
    }
    // The squared fraction leaves the root in place, gives the middle a quarter of the shift and
    // the tip all of it.
    for (size_t i = 0; i < bones.size(); ++i) joints[i] += tipShift * (Fraction(i) * Fraction(i));
}

void ChainAnimator::FollowSolver(const GameObject& space) {
    const std::span<const Vec3> solved = solver->LastJoints();
    const Vec3 line = solved.back() - solved.front();
    const float length = Length(line);
    const Vec3 sideways = Normalized(Cross(space.InverseTransformDirection(vec::Up), line));
    const Vec3 upwards = Normalized(Cross(line, sideways));
    // Spare length shows as height: a multiplier of 1.5 over a distance of 2 gives 0.2.
    const float ripple = std::min(std::max(lengthMultiplier - 1, 0.f) * length * RipplePerSlack, MaxRipple);
    const Vec3 bow = partialBlend ? basePose[0].rotation * axis * std::min(length * BowPerLength, MaxBow) : vec::Zero;

    for (size_t i = 0; i < bones.size(); ++i) {
        // A coil takes the last bones for itself, so the others spread over the whole way.
        const float t = std::min(Fraction(i) / (1 - CoilShare * coilWeight), 1.f);
        // A partial blend holds the early bones back, 0.35 of the way at t = 0.5, while both ends
        // stay put.
        const float along = partialBlend ? t * (0.4f + 0.6f * t) : t;
        const float angle = (phase + waveOffset) * RipplePace - t * WaveSpan * 1.4f;
        // The factor 4t(1 - t) is 1 in the middle and 0 at both ends, so the ripple never moves
        // the tip off its goal.
        const Vec3 wiggle = (sideways * std::sin(angle) + upwards * (0.5f * std::cos(angle))) * (ripple * 4 * t * (1 - t));
        // The bow's factor peaks at 1 a third of the way along and is 0 at both ends.
        scratch[i] = chain::PointAlong(solved, along) + wiggle + bow * (6.75f * t * (1 - t) * (1 - t));
    }
    if (coilWeight > 0) Coil(space);

    const float weight = SmoothStep(0, 1, ikWeight) * amount;
    for (size_t i = 0; i < bones.size(); ++i) joints[i] = Lerp(joints[i], scratch[i], weight);
}

void ChainAnimator::Coil(const GameObject& space) {
    const Vec3 tip = space.TransformPoint(scratch.back());
    // The offset is horizontal, which keeps the coil at the tip's height. Once the object is
    // released, the last offset serves while the coil unwinds.
    if (coilAround) coilOffset = ProjectOnPlane(coilAround->Position() - tip, vec::Up);
    const Vec3 approach = Normalized(ProjectOnPlane(tip - space.Position(), vec::Up));
    const Vec3 flank = Cross(vec::Up, approach);

    for (size_t i = 0; i < bones.size(); ++i) {
        // Runs from 0 at 53 percent of the chain to 1 at the tip, where the angle is the full 7.5
        // radians and the height has climbed from -0.55 to 0.55 radii.
        const float wound = InverseLerp(1 - CoilShare, 1, Fraction(i));
        const float angle = wound * CoilAngle;
        const Vec3 round = flank * std::cos(angle) + approach * std::sin(angle) + vec::Up * (CoilRise * (wound - 0.5f));
        // The bones before the coil lead up to where it starts.
        const float lead = std::min(Fraction(i) / (1 - CoilShare), 1.f);
        // The offset is in world units and the joints are in the parent's space, hence the
        // division by scale. Squaring `lead` eases the chain over from an unmoved root.
        scratch[i] +=
            space.InverseTransformDirection(coilOffset + round * coilRadius) * (coilWeight * lead * lead / space.WorldScale().x);
    }
}
