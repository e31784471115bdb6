/*
 * Shows one arm's level by its sprites and its progress by a fill tween.
 */
#include "game/gates/GateArmAddBar.h"

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"

void GateArmAddBar::SetLevel(int level) {
    currentLevel = level;
    // A level past the last sprite keeps the last one: with 4 sprites, level 6 shows index 3.
    const size_t index = std::min(size_t(level), bgSprites.size() - 1);
    bgImage->sprite = bgSprites.at(index);
    fillImage->sprite = fillSprites.at(index);
}

void GateArmAddBar::SetFillAmount(float fillAmount, float time) {
    if (size_t(currentLevel) < bgSprites.size()) tween::Fill(fillImage, fillAmount, time);
}

void GateArmAddBar::Activate() { Owner().SetActive(true); }

void GateArmAddBar::Deactivate() { Owner().SetActive(false); }
