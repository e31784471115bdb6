/*
 * Feeds the poses of target objects into the animator's IK pass. Start hooks a callback onto the
 * child animator, and on each pass the parts enabled in Parts send their position, and where
 * flagged their rotation and hint, with a weight of their own or the shared one. Callers shape the
 * result by setting or tweening weights and by moving the targets with SetPose.
 */
#include "player/ik/CharacterIKController.h"

#include "platform/animation/Animator.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {

using TargetType = IkPosition::IKTransformType;

/// A pose that is to take less time than this is taken at once.
constexpr float InstantSeconds = 0.01f;
constexpr float MarkerSize = 0.1f;

struct StandardTarget {
    const char* name;
    TargetType type;
    Vec3 position;
};

constexpr StandardTarget StandardTargets[] = {
    {"FootLeft", TargetType::FootLeft, {-0.1f, 0, 0}},
    {"FootRight", TargetType::FootRight, {0.1f, 0, 0}},
    {"KneeLeft", TargetType::KneeLeft, {-0.1f, 0.35f, 0.06f}},
    {"KneeRight", TargetType::KneeRight, {0.1f, 0.35f, 0.06f}},
    {"HandLeft", TargetType::HandLeft, {-0.5f, 0.8f, 0}},
    {"HandRight", TargetType::HandRight, {0.5f, 0.8f, 0}},
    {"ElbowLeft", TargetType::ElbowLeft, {-0.2f, 0.8f, 0}},
    {"ElbowRight", TargetType::ElbowRight, {0.2f, 0.8f, 0}},
    {"Head", TargetType::Head, {0, 1.1f, 0.35f}},
};

/// Goals are cubes and hints are spheres.
std::shared_ptr<Mesh> MarkerMesh(TargetType type) {
    // Depends on the order of the enum: elbows and knees come after the head, hands and feet, so
    // one comparison separates hints from goals. A new type has to be placed with that in mind.
    if (type >= TargetType::ElbowLeft) return CachedMesh("IkHintMarker", [](MeshBuilder& mesh) { mesh.Sphere(0.5f); });
    return CachedMesh("IkGoalMarker", [](MeshBuilder& mesh) { mesh.Box(vec::One); });
}

}  // namespace

void CharacterIKController::Start() {
    weight = startWeight;
    GetComponentInChildren<Animator>()->OnAnimatorIK.Add(this, [this](HumanoidIk& ik) {
        // The callback stays registered while the component is disabled, so it has to check for
        // itself.
        if (IsActiveAndEnabled()) OnAnimatorIK(ik);
    });
}

void CharacterIKController::Inspect(Inspector& inspector) {
    if (inspector.Button("Create Targets")) CreateTargets();
}

void CharacterIKController::OnAnimatorIK(HumanoidIk& ik) const {
    if (useHead()) ik.SetLookAt(Head->Position(), useHeadWeight ? headWeight : weight);
    if (useHandLeft()) Drive(ik, HandLeft, IkGoal::LeftHand, IkHint::LeftElbow);
    if (useHandRight()) Drive(ik, HandRight, IkGoal::RightHand, IkHint::RightElbow);
    if (useFootLeft()) Drive(ik, FootLeft, IkGoal::LeftFoot, IkHint::LeftKnee);
    if (useFootRight()) Drive(ik, FootRight, IkGoal::RightFoot, IkHint::RightKnee);
}

void CharacterIKController::Drive(HumanoidIk& ik, const Limb& limb, IkGoal goal, IkHint hint) const {
    // Goal and hint choose their weights separately. With a shared weight of 0.5 and a limb weight
    // of 1 in use, the goal gets 1, while a hint without its own weight still gets 0.5.
    const float goalWeight = limb.useWeight ? limb.weight : weight;
    ik.SetPosition(goal, limb.target->Position(), goalWeight);
    if (limb.useRotation) ik.SetRotation(goal, limb.target->Rotation(), goalWeight);
    if (limb.useHint) ik.SetHintPosition(hint, limb.hint->Position(), limb.useHintWeight ? limb.hintWeight : weight);
}

// Returns a reference, so that setter, getter and tween all work on the same field. General falls
// through to the shared weight.
float& CharacterIKController::Weight(WeightType type) {
    switch (type) {
        case WeightType::Head: return headWeight;
        case WeightType::HandLeft: return HandLeft.weight;
        case WeightType::HandRight: return HandRight.weight;
        case WeightType::FootLeft: return FootLeft.weight;
        case WeightType::FootRight: return FootRight.weight;
        default: return weight;
    }
}

void CharacterIKController::SetWeight(float weightIK, float duration, WeightType type) {
    if (type == WeightType::Head) return SetWeight(weightIK, type);
    // Starts from the present weight and looks the field up again by type at each step.
    weightTween = tween::Value(this, Weight(type), weightIK, duration, [this, type](float value) { Weight(type) = value; });
}

void CharacterIKController::KillWeight() { weightTween.Kill(); }

// An elbow or knee is the hint of its hand or foot. The reference lets CreateTargets fill the slot
// directly.
Ref<GameObject>& CharacterIKController::Target(TargetType type) {
    switch (type) {
        case TargetType::HandLeft: return HandLeft.target;
        case TargetType::HandRight: return HandRight.target;
        case TargetType::FootLeft: return FootLeft.target;
        case TargetType::FootRight: return FootRight.target;
        case TargetType::ElbowLeft: return HandLeft.hint;
        case TargetType::ElbowRight: return HandRight.hint;
        case TargetType::KneeLeft: return FootLeft.hint;
        case TargetType::KneeRight: return FootRight.hint;
        default: return Head;
    }
}

// Hands and feet alone carry a rotation flag, so the head and the hints answer false.
bool CharacterIKController::CheckRotation(TargetType type) const {
    switch (type) {
        case TargetType::HandLeft: return HandLeft.useRotation;
        case TargetType::HandRight: return HandRight.useRotation;
        case TargetType::FootLeft: return FootLeft.useRotation;
        case TargetType::FootRight: return FootRight.useRotation;
        default: return false;
    }
}

float CharacterIKController::SetPose(const IkPosition& pose, float duration) {
    // Tweens of the previous pose must end first, or they would go on pulling the targets away
    // from the new one. The exchange also leaves the list empty for the tweens added below.
    for (const Tween& tween : std::exchange(poseTweens, {})) tween.Kill();
    for (const IkPosition::IkTransformData& entry : pose.data) {
        const Ref<GameObject> target = ChooseTarget(entry.Type);
        if (std::abs(duration) < InstantSeconds) {
            // A duration of 0 or 0.005 lands here. An entry without a rotation keeps the one that
            // its target has now.
            target->SetLocalPose(entry.Position, entry.UseRotation ? entry.Rotation : target->LocalRotation());
            continue;
        }
        if (entry.UseRotation) poseTweens.push_back(tween::LocalRotate(target, entry.Rotation, duration));
        poseTweens.push_back(tween::LocalMove(target, entry.Position, duration));
    }
    return duration;
}

void CharacterIKController::CreateTargets() {
    if (targetParent) return Log::Error("You Create already please delete!!");
    // The targets hang under the character's own parent, beside it and not below it, so the
    // standard positions are measured in the space of that new object. While it exists, a second
    // call is refused.
    targetParent = GameObject::Create("IKTargetParent").SetParent(Owner().Parent(), false);
    for (const StandardTarget& standard : StandardTargets) {
        GameObject& target = targetParent->CreateChild(standard.name, standard.position).SetLocalScale(MarkerSize);
        AddMesh(target, MarkerMesh(standard.type));
        Target(standard.type) = target;
    }
}
