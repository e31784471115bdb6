#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/core/System.h"

class Texture;

struct Glyph {
    float advance = 0;
    /// Its quad from the pen, with the margin of the distance field. Empty for a space.
    Rect box;
    Rect uv;
};

/// The interface font, as tools/bake_art baked it. Lengths are in ems.
class Font : public System<Font> {
public:
    Font();

    /// A question mark for a character that the font lacks.
    const Glyph& GlyphOf(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;
    float CapHeight() const { return capHeight; }
    /// How far the distance field reaches to either side of an outline.
    float Spread() const { return spread; }
    const std::shared_ptr<Texture>& Sheet() const { return sheet; }

private:
    float capHeight = 0;
    float spread = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, float> kerning;
    std::shared_ptr<Texture> sheet;
};
