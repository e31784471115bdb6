/*
 * While shown, turns each announced amount into a fill for the parts, which light up in order.
 */
#include "ui/widgets/UiStarBar.h"

#include "platform/canvas/Image.h"

// A full part ignores later amounts, so a falling amount cannot unlight it before ResetBar.
void UiStarBarPart::UpdateBar(float ratio) {
    if (isFilled) return;
    fill->fillAmount = Clamp01(ratio);
    if (fill->fillAmount == 1) SetFilled(true);
}

void UiStarBarPart::ResetBar() {
    fill->fillAmount = 0;
    SetFilled(false);
}

void UiStarBarPart::SetFilled(bool value) {
    isFilled = value;
    iconOn->SetActive(value);
    iconOff->SetActive(!value);
}

void UiStarBar::Appear(bool, float) {
    Owner().SetActive(true);
    OnUpdateBar.Remove(this);
    OnUpdateBar.Add(this, &UiStarBar::ShowAmount);
    for (Ref<UiStarBarPart> part : starParts) part->ResetBar();
}

void UiStarBar::Disappear(bool, float) {
    OnUpdateBar.Remove(this);
    Owner().SetActive(false);
}

void UiStarBar::ShowAmount(float amount) {
    // Counted in whole parts, so that rounding cannot keep the last one a hair short of full.
    for (int i = 0; i < starCount(); ++i) starParts[i]->UpdateBar(amount * starCount() / MaxLimit - i);
}
