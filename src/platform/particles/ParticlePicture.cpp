/*
 * Paints the built-in particle pictures by formula into one square sheet, and hands out a sprite
 * for each. A picture's place in the enumeration is its cell number: `PaintSheet` paints by it and
 * `PictureSheet` derives texture coordinates from it, so the two must agree on layout and margin.
 * Shapes are joined by taking the smaller distance and intersected by taking the larger; `Inside`
 * then makes the result a soft-edged opacity.
 */
#include "platform/particles/ParticlePicture.h"

#include "platform/core/System.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace {

// Counted from the last name, so a new picture has to go before `Streak`. The 12 pictures fill
// three rows of a sheet that has room for 16.
constexpr int PictureCount = int(ParticlePicture::Streak) + 1;
constexpr int Columns = 4;
constexpr int CellTexels = 128;
/// The share of a cell that its picture takes. The rest keeps neighbours apart in the mipmaps.
constexpr float Fill = 0.92f;

// Pictures are painted in -1..1, mostly from a signed distance that is negative inside.

float Inside(float distance, float softness = 0.03f) { return SmoothStep(0, 1, 0.5f - distance / (2 * softness)); }
float Circle(Vec2 p, Vec2 center, float radius) { return Distance(p, center) - radius; }
// The box is shrunk by the rounding and the distance then reduced by it, so `half` stays the outer
// size: with a half width of 0.92 and a rounding of 0.2, the point (0.92, 0) gives 0.
float Box(Vec2 p, Vec2 half, float rounding) {
    const Vec2 q = glm::abs(p) - half + rounding;
    return Length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - rounding;
}
/// The distance to the right of the line from `a` to `b`.
float Beside(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 along = Normalized(b - a);
    return (p.x - a.x) * along.y - (p.y - a.y) * along.x;
}
Color Grey(float shade, float alpha) { return {shade, shade, shade, alpha}; }

Color Puff(Vec2 p) {
    constexpr int Lumps = 6;
    float distance = Circle(p, {}, 0.6f);
    for (int i = 0; i < Lumps; ++i) {
        const float angle = 2 * Pi * float(i) / Lumps;
        // The lumps alternate in size so that the outline looks uneven. The larger reach 0.48 +
        // 0.44 = 0.92, just within the picture.
        distance = std::min(distance, Circle(p, Vec2(std::cos(angle), std::sin(angle)) * 0.48f, i % 2 ? 0.36f : 0.44f));
    }
    return Grey(Lerp(0.86f, 1, 0.7f + 0.5f * (p.y - p.x * 0.4f)), Inside(distance, 0.07f));
}

Color Blob(Vec2 p) {
    const float body = Lerp(0.7f, 0.9f, Inside(Circle(p, {-0.12f, 0.16f}, 0.78f), 0.12f));
    return Grey(Lerp(body, 1, Inside(Circle(p, {-0.33f, 0.38f}, 0.24f), 0.06f)), Inside(Circle(p, {}, 0.95f)));
}

Color Star(Vec2 p) {
    constexpr float Sector = 2 * Pi / 5;
    // Measured from straight up, then folded so that one half-point stands for all ten: 72 degrees
    // folds to 0, a tip, and 36 stays 36, a notch. A single edge line is then enough.
    const float angle = std::abs(Repeat(std::atan2(p.x, p.y) + Sector / 2, Sector) - Sector / 2);
    const Vec2 folded = Vec2(std::sin(angle), std::cos(angle)) * Length(p);
    const Vec2 notch = Vec2(std::sin(Sector / 2), std::cos(Sector / 2)) * 0.52f;
    // The edge aims at a tip at 1.05, and the circle of 0.95 cuts it off, which blunts the points.
    return Grey(1, Inside(std::max(Beside(folded, notch, {0, 1.05f}), Length(p) - 0.95f)));
}

Color Shard(Vec2 p) {
    constexpr Vec2 A{-0.55f, -0.7f}, B{0.7f, -0.3f}, C{-0.05f, 0.95f};
    // The corners run counterclockwise, so the inside is to the left of all three edges and the
    // largest distance is negative there. Reversing their order would leave nothing inside.
    const float distance = std::max({Beside(p, A, B), Beside(p, B, C), Beside(p, C, A)});
    const float facet = Inside(Beside(p, {0, -0.5f}, C));
    // Deeper than 0.1 the glass thins to an opacity of 0.75, which leaves a solid rim.
    return Grey(Lerp(0.85f, 1, facet), Inside(distance) * Lerp(1, 0.75f, Inside(distance + 0.1f)));
}

Color Coin(Vec2 p) {
    const float groove = Inside(std::abs(Length(p) - 0.62f) - 0.05f);
    const float mark = Inside(Box(p, {0.1f, 0.34f}, 0.1f));
    const float edge = 1 - Inside(Circle(p, {}, 0.85f));
    // The larger of groove and mark is used, so that they would not darken twice where they met.
    return Grey(1 - 0.2f * std::max(groove, mark) - 0.32f * edge, Inside(Circle(p, {}, 0.96f)));
}

Color Paint(ParticlePicture picture, Vec2 p) {
    switch (picture) {
        // Clamped before the power, since a negative base with a fractional exponent gives no
        // number. Halfway out, the opacity is about 0.49.
        case ParticlePicture::Glow: return Grey(1, std::pow(Clamp01(1 - glm::dot(p, p)), 2.5f));
        case ParticlePicture::Disc: return Grey(1, Inside(Circle(p, {}, 0.95f)));
        case ParticlePicture::Puff: return Puff(p);
        case ParticlePicture::Blob: return Blob(p);
        case ParticlePicture::Sparkle:
            // An exponent below 1 bends the sides inwards into four points, which reach about 0.93
            // along the axes.
            return Grey(1, Inside(std::pow(std::abs(p.x), 0.6f) + std::pow(std::abs(p.y), 0.6f) - 0.96f, 0.05f));
        case ParticlePicture::Star: return Star(p);
        case ParticlePicture::Ring: return Grey(1, Inside(std::abs(Length(p) - 0.88f) - 0.07f));
        case ParticlePicture::Square: return Grey(1, Inside(Box(p, Vec2(0.92f), 0.2f)));
        case ParticlePicture::Shard: return Shard(p);
        case ParticlePicture::Coin: return Coin(p);
        case ParticlePicture::Plus: return Grey(1, Inside(std::min(Box(p, {0.92f, 0.3f}, 0.2f), Box(p, {0.3f, 0.92f}, 0.2f))));
        case ParticlePicture::Streak:
            // The first factor narrows the line towards its ends and the second fades them. Trails
            // sample just the middle row, where the line is widest and the ends have no effect.
            return Grey(1, Inside(std::abs(p.x) - 0.7f * (1 - p.y * p.y), 0.25f) * Inside(std::abs(p.y) - 0.85f, 0.15f));
    }
    return Color::Clear;
}

Color PaintSheet(Vec2 uv) {
    const Vec2 cell = glm::floor(uv * Columns);
    const int index = int(cell.y) * Columns + int(cell.x);
    if (index >= PictureCount) return Grey(1, 0);
    // Dividing by `Fill` puts the picture's -1..1 on the middle 92% of the cell; the margin is
    // painted with coordinates up to about 1.09.
    return Paint(ParticlePicture(index), ((uv * Columns - cell) * 2 - 1.f) / Fill);
}

/// All the pictures on one texture.
class PictureSheet : public System<PictureSheet> {
public:
    std::array<Sprite, PictureCount> sprites;

    PictureSheet() {
        const auto texture = Texture::Generate(Columns * CellTexels, Columns * CellTexels, PaintSheet);
        for (int i = 0; i < PictureCount; ++i) {
            const Vec2 center = Vec2(i % Columns, i / Columns) + 0.5f;
            sprites[i].texture = texture;
            // The same margin is cut off here, so a sprite's edges fall on -1 and 1. The first
            // cell gives 0.01 to 0.24.
            sprites[i].uv = {(center - Fill / 2) / Columns, (center + Fill / 2) / Columns};
        }
    }
};

}  // namespace

const Sprite& SpriteOf(ParticlePicture picture) { return PictureSheet::Get().sprites.at(size_t(picture)); }
