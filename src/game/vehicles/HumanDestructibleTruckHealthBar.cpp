/*
 * Shows health as text and as a filled share, and fades out on Close.
 */
#include "game/vehicles/HumanDestructibleTruckHealthBar.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "ui/widgets/ProgressBar.h"

void HumanDestructibleTruckHealthBar::SetHealth(float health, float maxHealth, bool isInstant) {
    // Fractions are cut off, so 0.6 of 50 reads "0/50".
    healthText->SetText(fmt::format("{0}/{1}", int(health), int(maxHealth)));
    // A maximum of zero gives an empty bar instead of a division by zero.
    healthBar->SetPercent(maxHealth > 0 ? health / maxHealth : 0, isInstant);
}

void HumanDestructibleTruckHealthBar::Close() { tween::Fade(cg, 0, 0.25f).SetEase(Ease::OutSine); }
