#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace content {

/// The joints of a human figure, as places in its list of bones and in a pose. The figure faces +z, its arms hanging.
namespace joint {
enum : int { Hips, Spine, Head, ArmL, ForearmL, HandL, ArmR, ForearmR, HandR, ThighL, ShinL, FootL, ThighR, ShinR, FootR, Count };

/// `side` is -1 for the left and 1 for the right. The two joints further down the limb follow in order.
constexpr int Arm(int side) { return side < 0 ? ArmL : ArmR; }
constexpr int Thigh(int side) { return side < 0 ? ThighL : ThighR; }
}  // namespace joint

inline constexpr std::array<int, 2> BothSides{-1, 1};

/// How broad and how large a figure is. All have the same joint heights before `scale`, so they share their animations.
struct Physique {
    /// Radii of the trunk.
    float chest = 0.235f;
    float belly = 0.235f;
    /// Radii of the limbs.
    float arm = 0.075f;
    float leg = 0.09f;
    float scale = 1;

    /// Where a joint is in the rest pose, in the figure's space.
    Vec3 JointPosition(int index) const;
};

inline constexpr float HeadRadius = 0.37f;
inline constexpr Vec3 HeadCentre{0, 1.4f, 0.01f};
inline constexpr float FigureHeight = HeadCentre.y + HeadRadius;

const std::vector<std::string>& JointNames();
/// Adds the joints below `figure` and returns them in the order of `joint`.
std::vector<Ref<GameObject>> AddSkeleton(GameObject& figure, const Physique& physique);

}  // namespace content
