/*
 * Converts a bone chain between local poses and joint positions, so that callers can bend it by
 * moving points and then turn the result back into rotations. Both directions walk from the root
 * outwards with a running rotation, and stretch is carried by the bones' local positions.
 */
#include "platform/animation/BoneChain.h"

namespace chain {
namespace {

/// Between unit vectors, without the trigonometry of `FromToRotation`.
Quat ShortestTurn(Vec3 from, Vec3 to) {
    // The quaternion of 1 + cosine and the cross product has the right half angle once normalised.
    // For opposite vectors both parts vanish, hence the fallback.
    const float w = 1 + Dot(from, to);
    return w < 1e-5f ? FromToRotation(from, to) : glm::normalize(Quat(w, Cross(from, to)));
}

}  // namespace

Vec3 AxisOf(const Bones& bones) {
    if (bones.size() < 2 || !bones[0]->Parent()) throw std::invalid_argument("A bone chain needs two bones and a parent");
    return Normalized(bones[1]->LocalPosition());
}

void Apply(std::span<const BonePose> poses, const Bones& bones) {
    for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetLocalPose(poses[i].position, poses[i].rotation);
}

void PosesToJoints(std::span<const BonePose> poses, std::span<Vec3> joints) {
    Vec3 position;
    Quat rotation = NoRotation;
    for (size_t i = 0; i < poses.size(); ++i) {
        // A bone's own rotation is added only afterwards, as it moves its children and not itself.
        position += rotation * poses[i].position;
        rotation = rotation * poses[i].rotation;
        joints[i] = position;
    }
}

void JointsToPoses(std::span<const Vec3> joints, Vec3 axis, Quat rootRotation, std::span<BonePose> poses) {
    Quat rotation = rootRotation;
    poses[0].position = joints[0];
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Vec3 span = joints[i + 1] - joints[i];
        const float length = Length(span);
        // The direction is brought into the running frame, so the turn is local to the bone. A
        // span of no length has no direction and keeps the previous one.
        const Quat turn = length > 1e-6f ? ShortestTurn(axis, Inverse(rotation) * (span / length)) : NoRotation;
        rotation = rotation * turn;
        poses[i].rotation = i == 0 ? rotation : turn;
        poses[i + 1].position = axis * length;
    }
    poses.back().rotation = NoRotation;
}

Vec3 PointAlong(std::span<const Vec3> joints, float fraction) {
    const float place = Clamp01(fraction) * float(joints.size() - 1);
    // Stopping at the last but one joint keeps `index + 1` valid. With five joints, fraction 1
    // gives place 4, index 3 and remainder 1, which is the last joint.
    const size_t index = std::min(size_t(place), joints.size() - 2);
    return LerpUnclamped(joints[index], joints[index + 1], place - float(index));
}

}  // namespace chain
