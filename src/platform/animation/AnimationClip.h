#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

/// How far one joint is from its rest pose.
struct JointPose {
    /// Added to the rest position.
    Vec3 offset;
    /// Degrees about the joint's own axes. Poses blend angle by angle, so keep neighbouring clips within half a turn.
    Vec3 euler;
    /// Multiplies the rest scale.
    Vec3 scale = vec::One;
};

/// One entry for each joint of a controller, in the order of `AnimatorController::joints`.
using Pose = std::span<JointPose>;

/// A moment of a clip at which the animator raises `OnEvent`.
struct AnimationEvent {
    /// 0..1 along the clip.
    float phase = 0;
    std::string name;
};

/// A movement, written as a function of how far it has got.
struct AnimationClip {
    /// Seconds.
    float length = 1;
    /// A clip that does not loop holds its last pose.
    bool loop = true;
    /// Is handed the rest pose and a phase in 0..1. When empty, the clip is the rest pose.
    std::function<void(Pose pose, float phase)> sample = {};
    std::vector<AnimationEvent> events = {};
};
