/*
 * Works out where the joints of a figure are and builds them as a tree of game objects. It all
 * rests on the order of the joint enum: three joints each for the trunk, the left arm, the right
 * arm, the left leg and the right leg, with a parent always before its children.
 */
#include "content/humans/Skeleton.h"

namespace content {
namespace {

constexpr std::array<float, 3> TrunkHeights{0.56f, 0.62f, 1.08f};
constexpr std::array<float, 3> ArmHeights{0.97f, 0.75f, 0.54f};
constexpr std::array<float, 3> LegHeights{0.54f, 0.31f, 0.09f};

// Not for Hips, which has no parent: the result would be -1.
int ParentOf(int index) {
    if (index == joint::ArmL || index == joint::ArmR) return joint::Spine;
    if (index == joint::ThighL || index == joint::ThighR) return joint::Hips;
    return index - 1;
}

}  // namespace

Vec3 Physique::JointPosition(int index) const {
    // The place within a run of three picks the height: ForearmR is 7, and 7 % 3 = 1 gives 0.75.
    // `scale` plays no part here.
    const size_t step = size_t(index % 3);
    if (index < joint::ArmL) return {0, TrunkHeights[step], 0};
    if (index < joint::ThighL) return {(index < joint::ArmR ? -1.f : 1.f) * (chest + arm * 0.45f), ArmHeights[step], 0};
    return {(index < joint::ThighR ? -1.f : 1.f) * belly * 0.48f, LegHeights[step], 0};
}

const std::vector<std::string>& JointNames() {
    static const std::vector<std::string> names{"Hips",  "Spine",  "Head",  "ArmL",  "ForearmL", "HandL", "ArmR", "ForearmR",
                                                "HandR", "ThighL", "ShinL", "FootL", "ThighR",   "ShinR", "FootR"};
    return names;
}

std::vector<Ref<GameObject>> AddSkeleton(GameObject& figure, const Physique& physique) {
    std::vector<Ref<GameObject>> joints{figure.CreateChild(JointNames()[joint::Hips], physique.JointPosition(joint::Hips))};
    for (int index = joint::Spine; index < joint::Count; ++index) {
        const int parent = ParentOf(index);
        // A child is placed relative to its parent, so the Head's offset is 1.08 - 0.62 = 0.46.
        const Vec3 offset = physique.JointPosition(index) - physique.JointPosition(parent);
        joints.push_back(joints[size_t(parent)]->CreateChild(JointNames()[size_t(index)], offset));
    }
    return joints;
}

}  // namespace content
