/*
 * Adds health to a vehicle: hits drain it, shake the car and break its windows until Wreck opens
 * it up. Wreck itself leaves the driving state alone; catching the driver is what puts the car
 * into Fail.
 */
#include "game/vehicles/HumanDestructibleTruck.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/HittableSettings.h"
#include "game/vehicles/HumanDestructibleTruckHealthBar.h"
#include "game/vehicles/HumanDestructibleTruckHitAnimation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "services/feedback/FeedbackManager.h"

void HumanDestructibleTruck::StartIntro() {
    health = currentHealth = SettingsManager::HittableSettings().GetData(vehicleType, HittableSettings::CurrentIndex());
    healthBar->SetHealth(health, health, false);
    HumanVehicle::StartIntro();
}

void HumanDestructibleTruck::StartFail() {
    for (Ref<ParticleSystem> smoke : smokeParticles) smoke->Stop();
    HumanVehicle::StartFail();
}

void HumanDestructibleTruck::OnHit(float damage) {
    // A wreck takes no more hits, so OnDestroyTruck is raised once at most.
    if (isWrecked) return;
    FeedbackManager::AlienHit();
    currentHealth -= damage;
    if (currentHealth <= 0)
        Wreck();
    else
        hitAnimation->PlayHit(currentHealth / health);
    healthBar->SetHealth(currentHealth, health, false);
}

void HumanDestructibleTruck::Wreck() {
    isWrecked = true;
    hitAnimation->PlayFly();
    explodePart->SetActive(false);
    // A last blow may overshoot, say 10 health less 30 damage; OnHit draws the bar afterwards and
    // must show 0, not -20.
    currentHealth = 0;
    coll->SetEnabled(false);
    healthBar->Close();
    OnDestroyTruck.Raise();
}

void HumanDestructibleTruck::OnHumanGetCaught(int index) {
    if (index == driverPointIndex) SetCurrentState(States::Fail);
}
