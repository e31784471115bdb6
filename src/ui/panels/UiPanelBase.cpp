/*
 * Fades a panel in and out through its canvas group. Appear and Disappear each kill the other's
 * tween first, so the two never pull at the alpha together. The object is active from the call of
 * Appear until the fade-out ends, and the hooks run from the tweens' callbacks.
 */
#include "ui/panels/UiPanelBase.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "ui/widgets/UiElement.h"

Ref<CanvasGroup> UiPanelBase::cg() const { return GetComponent<CanvasGroup>(); }

bool UiPanelBase::AppearsIn(GameStates state) const { return std::ranges::count(appearStates, state) > 0; }

void UiPanelBase::PutAway() {
    Owner().SetActive(false);
    cg()->alpha = 0;
    cg()->SetTakesInput(true);
}

float UiPanelBase::Appear(float delay) {
    // A fade-out that ran on would switch off a panel that is wanted again.
    disappearing.Kill();
    Owner().SetActive(true);
    appearing = tween::Fade(cg(), 1, appearTime).SetDelay(appearDelay + delay).SetEase(Ease::Linear).SetUnscaled();
    appearing.OnStart(this, [this] { OnAppearStart(); }).OnComplete(this, [this] {
        cg()->SetTakesInput(true);
        OnAppearEnd();
    });
    // Called at once, without waiting for the panel's own delay.
    for (Ref<UiElement> element : uiElements) element->Activate();
    return appearTime + appearDelay;
}

float UiPanelBase::Disappear(float delay) {
    appearing.Kill();
    for (Ref<UiElement> element : uiElements) element->Deactivate();
    disappearing = tween::Fade(cg(), 0, disappearTime).SetDelay(disappearDelay + delay).SetEase(Ease::Linear).SetId("dontkill");
    disappearing.OnStart(this, [this] {
        cg()->SetTakesInput(false);
        OnDisappearStart();
    });
    disappearing.OnComplete(this, [this] {
        OnDisappearEnd();
        // Last, so that OnDisappearEnd still runs on an active object.
        Owner().SetActive(false);
    });
    return disappearTime + disappearDelay;
}
