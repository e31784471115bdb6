#pragma once

#include "game/vehicles/HumanVehicle.h"
#include "game/vehicles/VehicleType.h"
#include "platform/core/Event.h"

class HumanDestructibleTruckHealthBar;
class HumanDestructibleTruckHitAnimation;
class ParticleSystem;

/// A car that must be smashed before its passengers can be reached. It breaks down when its driver is caught.
class HumanDestructibleTruck : public HumanVehicle {
public:
    int driverPointIndex = 0;
    ::VehicleType vehicleType = ::VehicleType::DestructibleCar;
    Ref<HumanDestructibleTruckHitAnimation> hitAnimation;
    /// Hidden when the health is gone.
    Ref<GameObject> explodePart;
    Ref<Collider> coll;
    Ref<HumanDestructibleTruckHealthBar> healthBar;
    std::vector<Ref<ParticleSystem>> smokeParticles;

    Event<> OnDestroyTruck;

    ::VehicleType VehicleType() const { return vehicleType; }
    float Health() const { return health; }
    float CurrentHealth() const { return currentHealth; }

    void OnHit(float damage);
    void OnHumanGetCaught(int index);

private:
    void StartIntro() override;
    void StartFail() override;

    void Wreck();

    float health = 0;
    float currentHealth = 0;
    bool isWrecked = false;
};
