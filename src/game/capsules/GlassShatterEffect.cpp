/*
 * Queues the places of breaking glass and plays one a frame, since the single particle system must
 * move for each; the feedback comes at once.
 */
#include "game/capsules/GlassShatterEffect.h"

#include "platform/particles/ParticleSystem.h"
#include "services/feedback/FeedbackManager.h"

void GlassShatterEffect::ShatterAt(Vec3 position) {
    FeedbackManager::PlayGlassBreak();
    Instance()->queue.push_back(position);
}

void GlassShatterEffect::Shatter(Vec3 position) {
    Owner().SetPosition(position);
    shatterParticle->Play();
}

void GlassShatterEffect::Update() {
    if (queue.empty()) return;
    Shatter(queue.front());
    queue.pop_front();
}
