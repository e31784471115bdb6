#pragma once

#include "framework/pool/PoolableObject.h"
#include "platform/core/Event.h"

class ParticleSystem;

/// A pooled ticket that flies into an offer button and spends one skip-it there.
class UiSkipitAnimation : public PoolableObject {
public:
    static constexpr const char* ScreenKey = "SkipItAnimation";
    static constexpr const char* WorldKey = "SkipItAnimationWorld";

    Ref<GameObject> visual;
    Ref<GameObject> icon;
    Ref<ParticleSystem> useParticle;

    static Ref<UiSkipitAnimation> GetSkipItAnimation();
    static Ref<UiSkipitAnimation> GetWorldSkipItAnimation();

    /// `onComplete` runs as the ticket is spent, `onParticleComplete` a little later. Either may be empty.
    void Play(Ref<GameObject> parent, Ref<GameObject> target, Action onComplete, Action onParticleComplete = {});

private:
    void Init() override;
    void CleanUp() override;
    void OnDestroy() override;

    Routine Fly(Ref<GameObject> parent, Ref<GameObject> target, Action onComplete, Action onParticleComplete);

    RoutineHandle flight;
};
