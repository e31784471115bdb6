/*
 * Hides all the stars of the level and slams in the earned ones, each on a routine of its own
 * whose delay grows with its index.
 */
#include "ui/levelend/StarsAnimation.h"

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "services/feedback/FeedbackManager.h"

void LevelCompleteStar::Initialize() { starImage->color.a = 0; }

Routine LevelCompleteStar::Slam(float delay) {
    constexpr float FadeSeconds = 0.5f;
    co_await Seconds(delay);
    starImage->Owner().SetLocalScale(3);
    // Waits 0.4 s and runs for 0.3 s, so the scale settles 0.2 s after the fade has ended and the
    // particles have started.
    tween::Scale(starImage->Owner(), 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.4f);
    starImage->color.a = 0;
    tween::Fade(starImage, 1, FadeSeconds).SetEase(Ease::InQuint);
    co_await Seconds(FadeSeconds);
    particle->Play();
    FeedbackManager::PlayStarAnimation();
}

void StarsAnimation::Initialize(int starCount) {
    constexpr float FirstDelay = 0.5f;
    Owner().SetActive(starCount != 0);
    for (int i = 0; i < int(stars.size()); ++i) {
        stars[i]->Initialize();
        if (i < starCount) stars[i]->Animate(FirstDelay + delayBetweenStars * i);
    }
}
