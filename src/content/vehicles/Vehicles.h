#pragma once

#include "platform/scene/Template.h"

namespace content {

/// An open truck with standing room for 12.
Template<> TruckTemplate();
/// A glass-roofed minibus with 6 seats, of which the first is the driver's.
Template<> DestructibleCarTemplate();
size_t TruckSeatCount();
size_t CarSeatCount();

}  // namespace content
