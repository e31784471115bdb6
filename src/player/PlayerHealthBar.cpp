/*
 * Shows the health as text and as a bar, fades the group in, and fades it out about a second later
 * unless a new call comes first.
 */
#include "player/PlayerHealthBar.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "ui/widgets/ProgressBar.h"

void PlayerHealthBar::SetHealth(float health, float maxHealth, bool isInstant) {
    // An earlier routine still waiting out its second would otherwise fade the bar away soon after
    // this call.
    setHealthRoutine.Stop();
    healthText->SetText(fmt::format("{0}/{1}", FormatNumber(health), FormatNumber(maxHealth)));
    setHealthRoutine = StartRoutine(SetHealthRoutine(health / maxHealth, isInstant));
}

Routine PlayerHealthBar::SetHealthRoutine(float fraction, bool isInstant) {
    cgTween.Kill();
    cgTween = tween::Fade(cg, 1, 0.1f).SetEase(Ease::OutSine);
    healthBar->SetPercent(fraction, isInstant);
    co_await Seconds(1);
    cgTween = tween::Fade(cg, 0, 0.25f).SetEase(Ease::OutSine);
}
