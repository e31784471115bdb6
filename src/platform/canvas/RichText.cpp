/*
 * Turns marked-up text into a flat list of characters and pictures, each stamped with the size and
 * colour in force where it stands. The parser goes from left to right: a tag it knows changes one
 * of two stacks or adds a picture, and anything else is decoded as UTF-8 and takes the tops of
 * both stacks. The results hold views into the markup, so its bytes must outlive them.
 */
#include "platform/canvas/RichText.h"

#include <bit>
#include <charconv>

namespace {

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> Names[] = {{"white", Color::White}, {"black", Color::Black},
                                                                   {"red", Color::Red},     {"green", Color::Green},
                                                                   {"blue", Color::Blue},   {"yellow", Color::Yellow}};
    for (auto [name, color] : Names)
        if (text == name) return color;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    uint32_t value = 0;
    // The number must reach the end, so "#12G456" is refused as a whole and not read as 0x12.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return {};
    // "#FF000080" splits into 0xFF0000 and an alpha of 128/255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

std::optional<float> ParseSize(std::string_view text, float fontSize) {
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);
    float value = 0;
    // The negated test refuses NaN too. Empty text and numbers out of range leave `value` at 0, so
    // they also fail here.
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end() || !(value > 0)) return {};
    const float size = percent ? fontSize * value / 100 : value;
    return std::isinf(size) ? std::nullopt : std::optional(size);
}

/// The character at the start of `text`, and its length in bytes.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view text) {
    const auto lead = uint8_t(text[0]);
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    if (length == 1 || length > 4 || length > text.size()) return {'?', 1};
    // Keeps the payload bits of the lead byte: for C3 A9 the length is 2, the mask 0x1F leaves 3,
    // and the loop makes 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return {'?', 1};
        code = code << 6 | (text[i] & 0x3F);
    }
    return {code, length};
}

class Parser {
public:
    Parser(float fontSize, SpritePtr inlineSprite) : inlineSprite(std::move(inlineSprite)), sizes{fontSize} {}

    std::vector<RichCharacter> Parse(std::string_view rest) && {
        while (!rest.empty()) {
            const size_t close = rest[0] == '<' ? rest.find('>') : rest.npos;
            if (close != rest.npos && ApplyTag(rest.substr(1, close - 1))) {
                rest.remove_prefix(close + 1);
                continue;
            }
            // After a refused tag only its "<" is taken as a character, so in "<<size=40>" the
            // second bracket still opens a tag.
            const auto [code, length] = DecodeUtf8(rest);
            characters.push_back({code, rest.substr(0, length), nullptr, sizes.back(), colors.back()});
            rest.remove_prefix(length);
        }
        return std::move(characters);
    }

private:
    /// False when it is no tag that we know.
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
        if (name == "color") return Open(colors, ParseColor(value));
        // Percentages refer to the bottom of the stack and so do not compound: with a font size of
        // 48, 50% inside `<size=80>` is 24.
        if (name == "size") return Open(sizes, ParseSize(value, sizes.front()));
        if (name != "sprite") return false;
        SpritePtr sprite = inlineSprite ? inlineSprite : Sprite::Find(value);
        if (sprite) characters.push_back({.sprite = sprite, .size = sizes.back(), .color = Color::White});
        return bool(sprite);
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.push_back(*value);
        return bool(value);
    }

    static bool Close(auto& stack) {
        // The bottom entry is the label's own style and must stay, since `back()` is read for each
        // character. A surplus closing tag is swallowed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    SpritePtr inlineSprite;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<RichCharacter> characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view markup, float fontSize, SpritePtr inlineSprite) {
    return Parser(fontSize, std::move(inlineSprite)).Parse(markup);
}
