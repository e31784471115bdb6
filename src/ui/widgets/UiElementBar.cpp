/*
 * Draws an amount as a fill, a text and an icon that pulses while the bar is full. _UpdateBar does
 * these in that order, and the icon step reads the fill that was just set. The classes below add
 * how a bar comes and goes: they call the UiAnnouncedBar version, then set or tween alpha and
 * position. UiStackBar keeps one home for good, while UiWarBar notes its place at each animated
 * Appear.
 */
#include "ui/widgets/UiElementBar.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"

namespace {

constexpr float FadeInSeconds = 0.15f;

}  // namespace

void UiElementBar::_UpdateBar(float currentAmount) {
    const float ratio = CalculateRatio(currentAmount);
    // A full amount is drawn as 1 whatever the ratio comes to, and IconAnimation compares the fill
    // with exactly that 1.
    fill->fillAmount = currentAmount == MaxLimit ? 1 : ratio;
    UpdateText(currentAmount, ratio);
    IconAnimation(currentAmount);
}

void UiElementBar::UpdateText(float amount, float ratio) {
    if (!useText) return;
    // The ratio is a share, so 0.25 goes to the formatter as 25.
    if (showRatio)
        stackText->SetText("%" + FormatNumber(ratio * 100));
    else
        stackText->SetText(FormatNumber(amount) + (showMaxLimit ? "/" + FormatNumber(MaxLimit) : ""));
}

void UiElementBar::IconAnimation(float amount) {
    if (!useIcon || !useIconAnimation) return;
    // The check for a running tween keeps repeated updates at the limit from stacking punches on
    // the icon.
    if (amount == MaxLimit && !iconTween.IsActive()) {
        iconTween = tween::PunchScale(icon, Vec3(0.1f), 1, 0, 0).SetLoops(Tween::Forever);
    } else if (amount != MaxLimit && iconTween.IsActive() && fill->fillAmount != 1) {
        iconTween.Kill();
        // A punch killed midway leaves the icon at an odd size.
        icon->SetLocalScale(1);
    }
}

// Empties the fill and the text only; the icon is next looked at in _UpdateBar.
void UiElementBar::ResetBar(float maxLimit) {
    MaxLimit = maxLimit;
    fill->fillAmount = 0;
    UpdateText(0, 0);
}

void UiBarDemo::Appear(bool isInstant, float duration) {
    // Emptied first, so that the bar does not come in with its last amount.
    ResetBar();
    UiAnnouncedBar::Appear(isInstant, duration);
}

void UiStackBar::Appear(bool isInstant, float duration) {
    UiAnnouncedBar::Appear(isInstant, duration);
    if (isInstant) {
        canvasGroup->alpha = 1;
        Owner().SetPosition(Home());
    } else {
        tween::Fade(canvasGroup, 1, FadeInSeconds);
        // Moves to a fixed place rather than by an offset, so it undoes the shift of -0.5 that an
        // animated Disappear makes.
        tween::Move(Owner(), Home(), 0.3f);
    }
}

void UiStackBar::Disappear(bool isInstant, float duration) {
    UiAnnouncedBar::Disappear(isInstant, duration);
    if (isInstant) {
        canvasGroup->alpha = 0;
    } else {
        tween::Fade(canvasGroup, 0, 0.2f);
        tween::MoveX(Owner(), -0.5f, 0.1f).SetRelative();
    }
}

// The place is noted on the first Appear and kept, so the object must stand at its home by then.
// Reading it anew each time would take in the shift of the last Disappear.
Vec3 UiStackBar::Home() {
    if (!startPos) startPos = Owner().Position();
    return *startPos;
}

void UiWarBar::Appear(bool isInstant, float duration) {
    ResetBar();
    UiAnnouncedBar::Appear(isInstant, duration);
    if (isInstant) {
        canvasGroup->alpha = 1;
        // Goes back only if the last Appear was animated and so noted a place; otherwise the
        // object stays where it is.
        if (isStartPosChanged) Owner().SetPosition(startPos);
    } else {
        startPos = Owner().Position();
        tween::Fade(canvasGroup, 1, FadeInSeconds);
    }
    isStartPosChanged = !isInstant;
}

void UiWarBar::Disappear(bool isInstant, float duration) {
    UiAnnouncedBar::Disappear(isInstant, duration);
    if (isInstant) {
        canvasGroup->alpha = 0;
    } else {
        tween::Fade(canvasGroup, 0, 0.4f);
        tween::MoveX(Owner(), -30, 0.3f).SetRelative();
    }
}
