#pragma once

#include <memory>

#include "player/LimbTypeData.h"

namespace content {

inline constexpr int TentacleBones = 16;

/// A straight tentacle that runs along -z with its suckers up, skinned to `TentacleBones` evenly spaced bones.
std::shared_ptr<Mesh> TentacleMesh(LimbTypes level, LimbType kind);

}  // namespace content
