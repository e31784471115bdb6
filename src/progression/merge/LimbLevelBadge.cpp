/*
 * Draws a limb's level as a number on a coloured plate.
 */
#include "progression/merge/LimbLevelBadge.h"

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"

void LimbLevelBadge::Show(LimbTypes level) const {
    levelImage->Owner().SetActive(level != LimbTypes::None);
    levelText->SetText(std::to_string(int(level)));
    // Level 1 uses colour 0. None must be kept out, since 0 - 1 wraps to a huge index and at()
    // would throw.
    if (level != LimbTypes::None) levelImage->color = levelColors.at(size_t(level) - 1);
}
