/*
 * Shows health as the fill of an image and undoes any turn the bar picks up from its surroundings.
 */
#include "game/humans/HealthBar.h"

#include "platform/canvas/Image.h"

void HealthBar::SetFill(float rate) { barFill->fillAmount = rate; }

void HealthBar::Hide() { Owner().SetActive(false); }

void HealthBar::LateUpdate() {
    constexpr float Aligned = 0.9999f;
    // `w` is the cosine of half the angle, so turns under about 1.6 degrees are ignored. Its sign
    // carries no meaning.
    if (std::abs(Owner().Rotation().w) < Aligned) Owner().SetRotation(NoRotation);
}
