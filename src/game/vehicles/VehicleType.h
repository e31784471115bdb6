#pragma once

/// Selects a vehicle's row of the health table.
enum class VehicleType { Truck, DestructibleCar };
