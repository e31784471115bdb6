#pragma once

#include <vector>

#include "platform/core/Math.h"

/// A stored pose: where the IK targets of a humanoid stand, each in its parent's space.
struct IkPosition {
    enum class IKTransformType { Head, HandLeft, HandRight, FootLeft, FootRight, ElbowLeft, ElbowRight, KneeLeft, KneeRight };

    struct IkTransformData {
        IKTransformType Type = IKTransformType::Head;
        Vec3 Position = {};
        bool UseRotation = false;
        Quat Rotation = NoRotation;
    };

    std::vector<IkTransformData> data;
};
