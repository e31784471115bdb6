#pragma once

#include "game/vehicles/HumanVehicle.h"

/// An open truck whose standing passengers can be caught as it drives.
class HumanTruck : public HumanVehicle {
public:
    void Escape() { SetCurrentState(States::Escape); }
};
