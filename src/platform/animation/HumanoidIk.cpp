/*
 * Adjusts an animated humanoid pose towards weighted goals. The setters only store goals; Solve
 * reads the rig's present pose, turns the head, then bends each complete limb and lastly turns its
 * end. Limbs are bent by rotating joints, with the middle joint's place worked out from the two
 * bone lengths.
 */
#include "platform/animation/HumanoidIk.h"

#include "platform/scene/GameObject.h"

namespace {

/// A neck turns no further than this from where the animation has it, in degrees.
constexpr float MaxHeadTurn = 85;

/// Turns a joint so that `child` comes to lie on the line towards `point`.
void Aim(GameObject& joint, const GameObject& child, Vec3 point) {
    const Vec3 origin = joint.Position();
    // The turn is in world space, so it goes on the left of the present rotation.
    joint.SetRotation(FromToRotation(child.Position() - origin, point - origin) * joint.Rotation());
}

}  // namespace

void HumanoidIk::SetPosition(IkGoal goal, Vec3 position, float weight) { goals[size_t(goal)].target = {position, weight}; }

void HumanoidIk::SetRotation(IkGoal goal, Quat rotation, float weight) {
    goals[size_t(goal)].rotation = rotation;
    goals[size_t(goal)].rotationWeight = weight;
}

// Hints and goals list the limbs in the same order, so LeftElbow and LeftHand share entry 0.
void HumanoidIk::SetHintPosition(IkHint hint, Vec3 position, float weight) { goals[size_t(hint)].hint = {position, weight}; }

void HumanoidIk::SetLookAt(Vec3 position, float weight) { lookAt = {position, weight}; }

void HumanoidIk::Solve(const HumanoidRig& rig, Vec3 forward) const {
    if (rig.head && lookAt.weight > 0) {
        const Quat animated = rig.head->Rotation();
        const Quat looking = FromToRotation(rig.head->Forward(), lookAt.position - rig.head->Position()) * animated;
        // The limit comes before the weight: a target 120 degrees away is cut to 85, and a weight
        // of 0.5 then turns the head by 42.5.
        rig.head->SetRotation(Slerp(animated, RotateTowards(animated, looking, MaxHeadTurn), lookAt.weight));
    }
    for (size_t i = 0; i < goals.size(); ++i) {
        const HumanoidRig::Limb& limb = rig.limbs[i];
        if (!limb.upper || !limb.lower || !limb.end) continue;
        const bool isArm = i < size_t(IkGoal::LeftFoot);
        // A hint alone is enough: with a target weight of 0 the end aims for where it already is,
        // and just the middle joint swings round. Elbows bend backwards, knees forwards.
        if (goals[i].target.weight > 0 || goals[i].hint.weight > 0) Reach(limb, goals[i], isArm ? -forward : forward);
        // Comes after Reach, because turning the upper joints carries the end along with them.
        if (goals[i].rotationWeight > 0)
            limb.end->SetRotation(Slerp(limb.end->Rotation(), goals[i].rotation, goals[i].rotationWeight));
    }
}

void HumanoidIk::Reach(const HumanoidRig::Limb& limb, const LimbGoal& goal, Vec3 naturalBend) {
    const Vec3 root = limb.upper->Position();
    const Vec3 middle = limb.lower->Position();
    const Vec3 end = limb.end->Position();
    const Vec3 target = Lerp(end, goal.target.position, goal.target.weight);
    const Vec3 axis = Normalized(target - root);
    if (axis == vec::Zero) return;

    // The animation's own bend is kept; a limb that is nearly straight has none, and bends the natural way.
    const float upperLength = Distance(root, middle);
    const float lowerLength = Distance(middle, end);
    // The natural bend weighs 1% of the upper bone, too little to sway a clear bend but enough to
    // decide for a straight limb.
    const Vec3 animatedBend = ProjectOnPlane(middle - root, Normalized(end - root)) + naturalBend * (upperLength * 0.01f);
    const Vec3 hintedBend = Normalized(ProjectOnPlane(goal.hint.position - root, axis));
    Vec3 bend = Normalized(Lerp(Normalized(ProjectOnPlane(animatedBend, axis)), hintedBend, goal.hint.weight));
    // Opposing or missing bends can cancel out; any direction square to the axis will then do.
    if (bend == vec::Zero) bend = LookRotation(axis) * vec::Down;

    // The law of cosines places the middle joint.
    const float span = Clamp(Distance(root, target), std::abs(upperLength - lowerLength), upperLength + lowerLength);
    if (span <= 0) return;
    const float along = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
    // Bones of 3 and 4 spanning 5 give 1.8 along the axis and 2.4 aside. Rounding can push the
    // difference just below zero when the limb is straight, hence the max.
    const float aside = std::sqrt(std::max(0.f, upperLength * upperLength - along * along));
    Aim(*limb.upper, *limb.lower, root + axis * along + bend * aside);
    // Must follow the upper joint's turn, which moves both joints that this one reads.
    Aim(*limb.lower, *limb.end, root + axis * span);
}
