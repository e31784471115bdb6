/*
 * Blocks input at once but delays the picture, so that a wait that ends within half a second shows
 * nothing. Show also starts a fail-safe that calls Hide, and Hide in turn stops it.
 */
#include "ui/hud/FullScreenLoadingIcon.h"

#include "framework/wait/Wait.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float RevealSeconds = 0.5f;
constexpr float FailSafeSeconds = 5;

}  // namespace

void FullScreenLoadingIcon::Show() {
    FullScreenLoadingIcon& self = *Instance();
    self.cg->SetTakesInput(true);
    self.isShown = true;
    Wait::JustWait(self, RevealSeconds).OnComplete([&self] {
        // Hide does not stop this wait, so the flag is tested again when it ends.
        if (self.isShown) self.cg->alpha = 1;
    });
    // Without this, the timer of an earlier Show would cut the new one short.
    self.failSafeRoutine.Stop();
    self.failSafeRoutine = self.StartRoutine(FailSafe());
}

void FullScreenLoadingIcon::Hide() {
    FullScreenLoadingIcon& self = *Instance();
    self.cg->SetShown(false);
    self.isShown = false;
    self.failSafeRoutine.Stop();
}

void FullScreenLoadingIcon::Start() {
    tween::Rotate(loadingIcon->Owner(), Vec3(0, 0, -360), 1, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever)
        .SetId("dontkill");
}

Routine FullScreenLoadingIcon::FailSafe() {
    co_await Seconds(FailSafeSeconds);
    Hide();
}
