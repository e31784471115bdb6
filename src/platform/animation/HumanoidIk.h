#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot };
enum class IkHint { LeftElbow, RightElbow, LeftKnee, RightKnee };

/// The joints of a humanoid that inverse kinematics moves. The figure faces its own +z.
struct HumanoidRig {
    /// Shoulder, elbow and hand, or hip, knee and foot.
    struct Limb {
        Ref<GameObject> upper;
        Ref<GameObject> lower;
        Ref<GameObject> end;
    };

    Ref<GameObject> head;
    /// In the order of `IkGoal`.
    std::array<Limb, 4> limbs;
};

/// The goals of one IK pass, in world space. Each pass starts with every weight at 0, which leaves the animation alone.
class HumanoidIk {
public:
    void SetPosition(IkGoal goal, Vec3 position, float weight);
    void SetRotation(IkGoal goal, Quat rotation, float weight);
    /// The point towards which an elbow or a knee bends.
    void SetHintPosition(IkHint hint, Vec3 position, float weight);
    void SetLookAt(Vec3 position, float weight);

    /// Bends the rig from its present pose towards the goals. `forward` is the way the figure faces.
    void Solve(const HumanoidRig& rig, Vec3 forward) const;

private:
    struct WeightedPoint {
        Vec3 position;
        float weight = 0;
    };
    struct LimbGoal {
        WeightedPoint target;
        WeightedPoint hint;
        Quat rotation = NoRotation;
        float rotationWeight = 0;
    };

    static void Reach(const HumanoidRig::Limb& limb, const LimbGoal& goal, Vec3 naturalBend);

    std::array<LimbGoal, 4> goals;
    WeightedPoint lookAt;
};
