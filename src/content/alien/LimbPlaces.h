#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace content {

inline constexpr int ArmPlaceCount = 16;
inline constexpr int LegPlaceCount = 4;
inline constexpr int BodyStretchLevels = 4;
/// Round slots of this diameter fit on all places without touching.
inline constexpr float LimbSlotDiameter = 0.9f;

/// A limb place of the alien as the merge area shows it. Positions are relative to the body's root.
struct LimbPlace {
    /// Arms count from 0 and legs from `ArmPlaceCount`, each in the order in which they should open.
    int id = 0;
    bool isArm = true;
    /// Four arms to a level; legs need levels 0, 0, 1 and 2.
    int stretchLevel = 0;
    /// Where its slot belongs: just above the limb, clear of the body.
    Vec3 position;
    /// Where the limb leaves the body, and the way that it points, in degrees right of forward.
    Vec3 root;
    float heading = 0;
};

/// In order of id. A leg place is a pair of legs under one slot.
const std::vector<LimbPlace>& LimbPlaces();

/// Where the body's root sits in the alien's own space at a stretch level; the slots' root belongs there too.
/// With its slots the alien spans x -2.55..2.55, and z -1.85..1.85 at level 0 (where it is scaled by 1.25) to -3.2..3.2 at
/// level 3.
Vec3 BodyRootPosition(int stretchLevel);

/// From the body's root to the middle of its head, in the merge area.
float BodyLength(int stretchLevel);

}  // namespace content
