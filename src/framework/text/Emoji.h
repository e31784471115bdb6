#pragma once

#include <string_view>

/// The emoji of Unicode 13.0 without skin tones, in its order.
enum class Emojis {
#define EMOJI(name, text) name,
#include "framework/text/Emoji.inc"
#undef EMOJI
};

/// The UTF-8 text of each, under the same name.
namespace Emoji {

#define EMOJI(name, text) inline constexpr std::string_view name = text;
#include "framework/text/Emoji.inc"
#undef EMOJI

/// Empty for a number that is no emoji.
std::string_view GetEmoji(Emojis emoji);

}  // namespace Emoji
