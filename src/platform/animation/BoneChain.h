#pragma once

#include <span>
#include <vector>

#include "platform/scene/GameObject.h"

/// A bone's pose relative to the one before it.
struct BonePose {
    Vec3 position;
    Quat rotation = NoRotation;

    bool operator==(const BonePose&) const = default;
};

/// Geometry of a chain of bones, each the child of the one before, that all point along one local axis.
/// "Joints" are the bones' positions in the space of the first bone's parent.
namespace chain {

using Bones = std::vector<Ref<GameObject>>;

inline BonePose PoseOf(const GameObject& bone) { return {bone.LocalPosition(), bone.LocalRotation()}; }
/// The local axis along which the chain runs. Throws unless it has two bones or more, and a parent.
Vec3 AxisOf(const Bones& bones);
void Apply(std::span<const BonePose> poses, const Bones& bones);

void PosesToJoints(std::span<const BonePose> poses, std::span<Vec3> joints);
/// Each bone turns the shortest way from the one before, so the chain never twists.
void JointsToPoses(std::span<const Vec3> joints, Vec3 axis, Quat rootRotation, std::span<BonePose> poses);
/// The point `fraction` of the way through the joints, counted in bones.
Vec3 PointAlong(std::span<const Vec3> joints, float fraction);

}  // namespace chain
