#pragma once

#include <optional>

#include "platform/physics/Physics.h"

/// Exact tests between two volumes. Private to this room.
namespace geometry {

bool Overlap(const Volume& a, const Volume& b);
/// Where `moving` first touches `still`, without collider or body. Nothing when they overlap from the start.
std::optional<CastHit> Sweep(Volume moving, Vec3 direction, float length, const Volume& still);

}  // namespace geometry
