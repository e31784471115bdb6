/*
 * Turns a font file into a distance-field sheet and a text index. Each character is drawn at 8
 * times its final size, reduced to a field of distances, packed, and copied to its place; its
 * metrics go to the index in ems. Glyphs and their places are matched by position in their lists,
 * so the order must stay the same from packing to writing.
 */
#include <fmt/core.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Bakers.h"

namespace {

constexpr int SheetSize = 1024;
constexpr int EmPixels = 64;
/// The field reaches this many pixels to either side of an outline.
constexpr int Spread = 12;
/// Distances are measured on a picture that is this many times finer.
constexpr int Fineness = 8;
// In ems; at 64 pixels to the em this is about half a pixel.
constexpr float SmallestKerning = 0.008f;

// A character without an outline, such as the space, keeps a size of 0 and an empty field, and
// only its advance counts.
struct Glyph {
    int code = 0;
    float advance = 0;
    /// In pixels from the pen, with y downwards.
    int left = 0, top = 0, width = 0, height = 0;
    // One byte for each pixel, row by row from the top.
    std::vector<unsigned char> field;
};

std::vector<int> CharacterSet() {
    std::vector<int> codes = {U'–', U'—', U'‘', U'’', U'“', U'”', U'•', U'…', U'€', U'−'};
    for (int code = ' '; code <= '~'; ++code) codes.push_back(code);
    for (char32_t code = U'¡'; code <= U'ÿ'; ++code) codes.push_back(code);
    return codes;
}

/// For each pixel, how far up or down the nearest pixel is that lies inside (or outside) the shape.
std::vector<short> VerticalDistances(const std::vector<unsigned char>& coverage, size_t width, bool toInside) {
    // 12 * 8 = 96 fine pixels; larger distances are cut to this.
    constexpr short Far = Spread * Fineness;
    std::vector<short> distances(coverage.size());
    // The first sweep goes down and carries distances from the row above; the one after it goes up
    // and takes the smaller value from below. For a column of inside, outside, outside, inside,
    // with toInside set, they give 0 1 2 0 and then 0 1 1 0. The first row has nothing above it
    // and starts at Far.
    for (size_t i = 0; i < coverage.size(); ++i)
        distances[i] = (coverage[i] >= 128) == toInside ? 0 : i < width ? Far : std::min<short>(Far, distances[i - width] + 1);
    for (size_t i = coverage.size() - width; i-- > 0;) distances[i] = std::min<short>(distances[i], distances[i + width] + 1);
    return distances;
}

/// 128 on the outline, rising inwards.
std::vector<unsigned char> DistanceField(const std::vector<unsigned char>& coverage, int width, int height) {
    constexpr int Reach = Spread * Fineness;
    const int fineWidth = width * Fineness;
    const std::vector<short> toOutside = VerticalDistances(coverage, fineWidth, false);
    const std::vector<short> toInside = VerticalDistances(coverage, fineWidth, true);
    std::vector<unsigned char> field;
    for (int y = 0; y < height; ++y) {
        // Samples the fine pixel in the middle of each final pixel: row 4 for y = 0, row 12 for y
        // = 1.
        const int row = (y * Fineness + Fineness / 2) * fineWidth;
        for (int x = Fineness / 2; x < fineWidth; x += Fineness) {
            const bool inside = coverage[row + x] >= 128;
            const short* vertical = (inside ? toOutside : toInside).data() + row;
            // For each column within reach, the sideways offset and the vertical distance found
            // earlier form a right triangle, so one pass along the row finds the nearest opposite
            // pixel without searching the whole square around it.
            int nearest = Reach * Reach;
            for (int other = std::max(0, x - Reach), end = std::min(fineWidth, x + Reach); other < end; ++other)
                nearest = std::min(nearest, (other - x) * (other - x) + vertical[other] * vertical[other]);
            // The outline runs between two pixels, half a pixel short of the nearest opposite one.
            // With that neighbour at distance 1, an inside pixel becomes 128 and an outside one
            // 127.
            const float distance = (std::sqrt(float(nearest)) - 0.5f) / Reach;
            field.push_back(std::lround(127.5f + (inside ? 127.5f : -127.5f) * distance));
        }
    }
    return field;
}

Glyph BakeGlyph(const stbtt_fontinfo& font, int code) {
    // The code is stored before it may be exchanged below, so the index still lists the zero under
    // its own code.
    Glyph glyph{.code = code};
    // The font's zero has a dot in it, and reads as an eight from afar. Its capital O is the same shape without.
    if (code == '0') code = 'O';
    int advance = 0;
    stbtt_GetCodepointHMetrics(&font, code, &advance, nullptr);
    glyph.advance = advance * stbtt_ScaleForMappingEmToPixels(&font, 1);

    const float scale = stbtt_ScaleForMappingEmToPixels(&font, EmPixels * Fineness);
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &x0, &y0, &x1, &y1);
    if (x0 == x1 || y0 == y1) return glyph;

    // Rounded outwards to whole pixels, then widened by the spread. With x0 = -5, floor gives -1
    // and left becomes -13; an integer division would give 0 and cut into the rim.
    glyph.left = int(std::floor(float(x0) / Fineness)) - Spread;
    glyph.top = int(std::floor(float(y0) / Fineness)) - Spread;
    glyph.width = int(std::ceil(float(x1) / Fineness)) + Spread - glyph.left;
    glyph.height = int(std::ceil(float(y1) / Fineness)) + Spread - glyph.top;

    const int stride = glyph.width * Fineness;
    std::vector<unsigned char> coverage(size_t(stride) * glyph.height * Fineness);
    // The outline's own box starts inside the larger picture, at least 96 fine pixels from its
    // edges. Passing the stride of the whole picture makes the rasterizer skip the rim on each
    // row.
    unsigned char* corner = &coverage[(y0 - glyph.top * Fineness) * stride + x0 - glyph.left * Fineness];
    stbtt_MakeCodepointBitmap(&font, corner, x1 - x0, y1 - y0, stride, scale, scale, code);
    glyph.field = DistanceField(coverage, glyph.width, glyph.height);
    return glyph;
}

// stb_rect_pack returns the rectangles in the order given, so places[i] belongs to glyphs[i]. No
// gap is added, since each glyph brings its own rim.
std::vector<stbrp_rect> Pack(const std::vector<Glyph>& glyphs) {
    std::vector<stbrp_rect> places;
    for (const Glyph& glyph : glyphs) places.push_back({.w = stbrp_coord(glyph.width), .h = stbrp_coord(glyph.height)});
    std::vector<stbrp_node> nodes(SheetSize);
    stbrp_context packer;
    stbrp_init_target(&packer, SheetSize, SheetSize, nodes.data(), int(nodes.size()));
    if (!stbrp_pack_rects(&packer, places.data(), int(places.size())))
        throw std::runtime_error("the glyphs overflow their sheet");
    return places;
}

// Flips y from downwards to upwards. With top = -60 and height = 84 the glyph reaches from -24 /
// 64 = -0.375 to 60 / 64 = 0.9375 ems.
std::string GlyphLine(const Glyph& glyph, const stbrp_rect& place) {
    auto em = [](int pixels) { return float(pixels) / EmPixels; };
    auto uv = [](int pixels) { return float(pixels) / SheetSize; };
    return fmt::format("glyph {} {} {} {} {} {} {} {} {} {}\n", glyph.code, glyph.advance, em(glyph.left),
                       em(-glyph.top - glyph.height), em(glyph.left + glyph.width), em(-glyph.top), uv(place.x),
                       1 - uv(place.y + place.h), uv(place.x + place.w), 1 - uv(place.y));
}

std::string KerningLines(const stbtt_fontinfo& font) {
    std::string lines;
    for (int first = '!'; first <= 'z'; ++first) {
        for (int second = '!'; second <= 'z'; ++second) {
            float amount = stbtt_GetCodepointKernAdvance(&font, first, second) * stbtt_ScaleForMappingEmToPixels(&font, 1);
            if (std::abs(amount) >= SmallestKerning) lines += fmt::format("kern {} {} {:.3f}\n", first, second, amount);
        }
    }
    return lines;
}

}  // namespace

void BakeFont(const std::filesystem::path& fontFile, const std::filesystem::path& bakedDir) {
    // Must outlive font, which keeps pointing into these bytes.
    const std::string data = ReadWholeFile(fontFile);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(data.data()), 0))
        throw std::runtime_error(fmt::format("{}: not a font", fontFile.string()));

    std::vector<Glyph> glyphs;
    // Index 0 means that the font lacks the character, which is then left out.
    for (int code : CharacterSet())
        if (stbtt_FindGlyphIndex(&font, code)) glyphs.push_back(BakeGlyph(font, code));
    const std::vector<stbrp_rect> places = Pack(glyphs);

    int unused, capHeight;
    stbtt_GetCodepointBox(&font, 'H', &unused, &unused, &unused, &capHeight);
    std::string index =
        fmt::format("font {} {}\n", capHeight * stbtt_ScaleForMappingEmToPixels(&font, 1), float(Spread) / EmPixels);
    std::vector<unsigned char> sheet(SheetSize * SheetSize);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(&glyph.field[y * glyph.width], glyph.width, &sheet[(places[i].y + y) * SheetSize + places[i].x]);
        index += GlyphLine(glyph, places[i]);
    }
    WritePng(bakedDir / "font.png", SheetSize, SheetSize, 1, sheet.data());
    WriteWholeFile(bakedDir / "font.txt", index + KerningLines(font));
}
