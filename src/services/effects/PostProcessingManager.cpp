/*
 * Fades the volume's weight up to 1, holds it, and fades it back to 0; a new flash replaces the
 * running one.
 */
#include "services/effects/PostProcessingManager.h"

void PostProcessingManager::Play(Color color, float hold) {
    playEffectRoutine.Stop();
    if (vignette) vignette->color = color;
    playEffectRoutine = StartRoutine(Flash(hold));
}

Routine PostProcessingManager::Flash(float waitDur) {
    postProcessTween.Kill();
    co_await FadeWeight(postProcessVolume->weight, 1);
    co_await Seconds(waitDur);
    FadeWeight(1, 0);
}

Tween PostProcessingManager::FadeWeight(float from, float to) {
    // The speed is constant: at 4 a second, a full fade takes 0.25 seconds.
    postProcessTween =
        tween::Value(this, from, to, std::abs(to - from) / animSpeed, [this](float weight) { ChangeGlobalWeight(weight); });
    return postProcessTween.SetEase(Ease::OutSine);
}
