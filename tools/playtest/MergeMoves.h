#pragma once

#include <optional>

#include "platform/core/Math.h"

/// A drag between two places on the screen.
struct LimbDrag {
    Vec2 from, to;
};

/// The drag that would now do the alien most good, if any would.
std::optional<LimbDrag> ChooseLimbDrag();
/// Where to tap for the upgrade that is most worth having now, if any can be had.
std::optional<Vec2> ChooseUpgrade(bool takesRewarded);
