#include "ui/hud/UiBgDimmer.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

void UiBgDimmer::Awake() {
    MonoSingleton::Awake();
    // A reload ends the sequences that would have closed it.
    GameManager::OnGameSceneLoad.Add(this, [this] { cg->alpha = 0; });
}

void UiBgDimmer::FadeTo(float alpha, float duration, Ease ease, bool isInstant) {
    tween::Kill(cg);
    if (isInstant)
        cg->alpha = alpha;
    else
        tween::Fade(cg, alpha, duration).SetEase(ease);
}
