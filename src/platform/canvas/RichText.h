#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

/// A character or an inline picture, with what the tags round it say.
struct RichCharacter {
    /// 0 for a picture.
    char32_t code = 0;
    /// Its bytes in the source.
    std::string_view source;
    SpritePtr sprite;
    float size = 0;
    std::optional<Color> color;
};

/// Reads the markup that `Text` describes. A byte that is not UTF-8 becomes a question mark.
std::vector<RichCharacter> ParseRichText(std::string_view markup, float fontSize, SpritePtr inlineSprite = nullptr);
