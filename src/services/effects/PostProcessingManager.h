/*
 * Offers two flashes that differ in colour and hold time, and keeps the handles that let a new
 * flash stop the one before it.
 */
#pragma once

#include "framework/MonoSingleton.h"
#include "platform/render/PostProcessing.h"
#include "platform/tween/Tween.h"

/// Flashes the vignette when the alien is shot or gains arms.
class PostProcessingManager : public MonoSingleton<PostProcessingManager> {
public:
    /// Weight a second.
    float animSpeed = 4;
    Color hitColor;
    Color addArmColor;
    Ref<PostProcessVolume> postProcessVolume;

    void PlayHitEffect() { Play(hitColor, 0.25f); }
    void PlayAddArmEffect() { Play(addArmColor, 0.5f); }
    void ChangeGlobalWeight(float value) { postProcessVolume->weight = value; }

private:
    // Until this has run, vignette is null and Play leaves the colour as it is.
    void Start() override { vignette = postProcessVolume->vignette; }
    void Play(Color color, float hold);
    Routine Flash(float waitDur);
    Tween FadeWeight(float from, float to);

    std::shared_ptr<Vignette> vignette;
    Tween postProcessTween;
    RoutineHandle playEffectRoutine;
};
