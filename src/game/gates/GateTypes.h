#pragma once

/// What taking a gate does.
enum class GateTypes { FireRate, Range, Time, Currency, Arm, Power, AddArm, Transformation };

/// The unit of a `Time` gate's value.
enum class TimeType { Year, Month, Week, Day };
