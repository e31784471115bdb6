/*
 * Lets the body's contact through only until the first one disables it, but passes on every arm
 * hit.
 */
#include "game/obstacles/Obstacle.h"

#include "services/feedback/FeedbackManager.h"

void Obstacle::OnHit() {
    if (!std::exchange(isDisabled, true)) OnHitEvent.Raise();
}

void Obstacle::OnProjectileHit(float damage) {
    FeedbackManager::AlienHit();
    OnProjectileHitEvent.Raise(damage);
}
