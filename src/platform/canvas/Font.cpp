/*
 * Loads the baked glyph sheet and its text index into hash maps, from which the lookups are then
 * answered. The constructor either fills them or throws, and `GlyphOf` relies on the question mark
 * that it insists on.
 */
#include "platform/canvas/Font.h"

#include <sstream>

#include "platform/core/Assets.h"
#include "platform/render/Texture.h"

namespace {

// The first character fills the upper 32 bits, so the pairs AV and VA get different keys.
uint64_t PairKey(uint64_t first, uint64_t second) { return first << 32 | second; }

std::istream& operator>>(std::istream& in, Rect& rect) { return in >> rect.min.x >> rect.min.y >> rect.max.x >> rect.max.y; }

}  // namespace

Font::Font() : sheet(Texture::LoadPng(Assets::BakedPath("font.png"))) {
    sheet->filter = Texture::Filter::Linear;
    const std::filesystem::path path = Assets::BakedPath("font.txt");
    std::istringstream index(Assets::ReadFile(path));
    uint32_t first = 0, second = 0;
    for (std::string kind; index >> kind;) {
        if (kind == "font")
            index >> capHeight >> spread;
        else if (kind == "glyph" && index >> first)
            index >> glyphs[first].advance >> glyphs[first].box >> glyphs[first].uv;
        else if (kind == "kern" && index >> first >> second)
            index >> kerning[PairKey(first, second)];
        else
            break;
    }
    // A stop at an unknown word or bad number in mid-file leaves `eof` unset. `spread` starts at
    // 0, so a missing font line is caught as well.
    if (!index.eof() || spread <= 0 || !glyphs.contains('?'))
        throw AssetError(fmt::format("{}: the file is damaged", path.string()));
}

const Glyph& Font::GlyphOf(char32_t code) const {
    // Some cultures group digits with these spaces.
    if (code == U'\u00A0' || code == U'\u202F') code = ' ';
    auto found = glyphs.find(code);
    return found != glyphs.end() ? found->second : glyphs.at('?');
}

float Font::Kerning(char32_t first, char32_t second) const {
    auto found = kerning.find(PairKey(first, second));
    return found != kerning.end() ? found->second : 0;
}
