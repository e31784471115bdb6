/*
 * Bursts one coin for each whole unit of a parcel, lets them scatter, then pulls them to a target
 * and pays a unit for each arrival. LateUpdate does nothing until the delay has passed, and
 * deactivates the object once no coins are left.
 */
#include "progression/currency/CurrencyFlowParticle.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"

namespace {

constexpr float ArrivalDistance = 0.1f;
constexpr double PerParticleAmount = 1;

}  // namespace

void CurrencyFlowParticle::Collect(Vec3 target, CurrencyParcel parcel) {
    value = std::move(parcel);
    attractorPosition = target;
    // An amount of 7.6 gives 7 coins; the other 0.6 stays in the parcel until CleanUp or
    // OnDisable.
    particle->bursts = {{0, FloorToInt(value.Amount() / PerParticleAmount)}};
    particle->Play();
    StartRoutine(PullAfterDelay());
}

Routine CurrencyFlowParticle::PullAfterDelay() {
    co_await Seconds(delay);
    // Gravity would fight the pull, so it is set aside here and put back by CleanUp.
    gravityModifier = std::exchange(particle->gravityModifier, 0);
    gravityModifierMultiplier = std::exchange(particle->gravityModifierMultiplier, 0);
    currentSpeed = 0;
    canMove = true;
}

void CurrencyFlowParticle::LateUpdate() {
    if (!canMove) return;
    // At the default 20 a second, the full speed of 30 is reached after 1.5 seconds.
    currentSpeed = MoveTowards(currentSpeed, speed, speedModifySpeed * Time::Delta());
    for (Particle& coin : particle->Particles()) {
        coin.position = MoveTowards(coin.position, attractorPosition, currentSpeed * Time::Delta());
        if (Distance(coin.position, attractorPosition) > ArrivalDistance) continue;
        coin.remainingLifetime = 0;
        value.Split(PerParticleAmount).Deliver();
    }
    if (particle->ParticleCount() == 0) Deactivate();
}

void CurrencyFlowParticle::CleanUp() {
    // The share of coins that died on the way, or that there was no room for.
    value.Deliver();
    // The flag also tells that gravity was set aside; if the pull never began, there is nothing to
    // restore.
    if (std::exchange(canMove, false)) {
        particle->gravityModifier = gravityModifier;
        particle->gravityModifierMultiplier = gravityModifierMultiplier;
    }
    particle->Stop(true, ParticleStop::StopEmittingAndClear);
}

void CurrencyFlowParticle::OnDisable() { value.Deliver(); }
