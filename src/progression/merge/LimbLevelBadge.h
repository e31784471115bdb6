#pragma once

#include <array>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "player/LimbTypes.h"

class Image;
class Text;

/// The number on a limb, on a plate in the colour of its level.
struct LimbLevelBadge {
    Ref<Image> levelImage;
    Ref<Text> levelText;
    std::array<Color, MaxLimbLevel> levelColors;

    /// `None` hides it.
    void Show(LimbTypes level) const;
};
