/*
 * Looks up an emoji's text in a table built from the enum's own list.
 */
#include "framework/text/Emoji.h"

#include <iterator>

std::string_view Emoji::GetEmoji(Emojis emoji) {
    static constexpr std::string_view Texts[] = {
#define EMOJI(name, text) name,
#include "framework/text/Emoji.inc"
#undef EMOJI
    };
    return size_t(emoji) < std::size(Texts) ? Texts[size_t(emoji)] : "";
}
