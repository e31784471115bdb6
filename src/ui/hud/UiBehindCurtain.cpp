#include "ui/hud/UiBehindCurtain.h"

#include "framework/startup/UiLoadingBlackout.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/core/Time.h"

void UiBehindCurtain::Awake() { shownAlpha = graphic->color.a; }

bool UiBehindCurtain::Covered() const { return UiLoadingBlackout::IsActive() || curtain->alpha > 0; }

// Before its first frame, which may come before the next late update.
void UiBehindCurtain::OnEnable() { LateUpdate(); }

void UiBehindCurtain::LateUpdate() {
    float& alpha = graphic->color.a;
    alpha = Covered() ? 0 : MoveTowards(alpha, shownAlpha, shownAlpha * Time::UnscaledDelta() / fadeTime);
}
