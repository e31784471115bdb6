/*
 * Marks a zone's multiplier as the needle reaches it, by size and by a sound that depends on its
 * value.
 */
#include "ui/levelend/MultiplierText.h"

#include "platform/canvas/Text.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "services/feedback/FeedbackManager.h"

void MultiplierText::Highlight() {
    // In a range of 1 to 5, a multiplier of 4 gives 0.75. The ends must differ, or this divides by
    // zero.
    const float share = (multiplier - multiplierRange.x) / (multiplierRange.y - multiplierRange.x);
    FeedbackManager::PlayLevelEndMultiplier(LerpUnclamped(pitchRange.x, pitchRange.y, share));
    ScaleTo(hightlightScale);
}

void MultiplierText::Select() { selectParticle->Play(); }

void MultiplierText::ScaleTo(float scale) {
    // Ends a scaling still under way, so that two do not compete.
    tween::Kill(multiplierText->Owner());
    tween::Scale(multiplierText->Owner(), scale, 0.1f).SetEase(Ease::OutSine);
}
