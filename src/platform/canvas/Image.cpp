/*
 * Turns sprites, flat colours and textures into polygons for the painter. `Image::Draw` settles
 * the rectangle, has it sliced into quads, cuts each quad to the regions that the fill leaves
 * visible, and paints the pieces. The geometry is built anew on every draw, so changes to the
 * public fields need no notification.
 */
#include "platform/canvas/Image.h"

#include "platform/canvas/Clipping.h"

namespace {

Rect FittedInside(const Rect& rect, Vec2 shape) {
    // The smaller ratio wins: a 50x50 shape in a 200x100 rectangle has ratios 4 and 2, and so
    // becomes 100x100 in the middle.
    const Vec2 half = shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y) / 2;
    return {rect.Center() - half, rect.Center() + half};
}

/// The quads of a sprite over a rectangle: one, or up to nine when it has a border.
std::vector<CanvasQuad> Slice(const Sprite& sprite, const Rect& rect, float borderScale, Color color) {
    const Vec2 low(sprite.border.x, sprite.border.y), high(sprite.border.z, sprite.border.w);
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-6f));
    // A left and right border of 30 each in a width of 40 gives a room of 2/3, so each side
    // shrinks to 20 and they just meet.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 uvPerUnit = sprite.uv.Size() / sprite.size;
    const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The texture cuts ignore `scale`, so a shrunken border still shows its whole artwork.
    const Vec2 uvs[] = {sprite.uv.min, sprite.uv.min + low * uvPerUnit, sprite.uv.max - high * uvPerUnit, sprite.uv.max};

    std::vector<CanvasQuad> quads;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Without a border the outer rows and columns have no extent, which leaves the one
            // middle quad.
            if (cuts[x + 1].x <= cuts[x].x || cuts[y + 1].y <= cuts[y].y) continue;
            quads.push_back(MakeQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                                     {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color));
        }
    }
    return quads;
}

/// A convex region: what lies in all of these.
using Region = std::vector<HalfSpace>;

/// Each half turn is a region of its own, as more would not be convex.
std::vector<Region> Sector(Vec3 centre, float amount, float direction) {
    // The normal that points onwards from a ray which starts upwards and has turned by this share
    // of a circle. Clockwise, 0 turns gives (1, 0), which keeps the right half.
    auto ahead = [&](float turns) { return Vec3(direction * std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi), 0); };
    std::vector<Region> regions;
    // An amount of 0.75 clockwise gives two regions: the right half, and then the lower left
    // quarter.
    for (float start = 0; start < amount; start += 0.5f)
        regions.push_back({{centre, ahead(start)}, {centre, -ahead(std::min(amount, start + 0.5f))}});
    return regions;
}

std::vector<Region> FilledRegions(const Rect& rect, FillMethod method, float amount) {
    // One region without sides cuts nothing away, whereas an empty list would draw nothing.
    if (amount >= 1) return {Region{}};
    const Vec3 fromMin(rect.min + rect.Size() * amount, 0), fromMax(rect.max - rect.Size() * amount, 0);
    switch (method) {
        // The normal points to the part that stays: at 0.3 of a width of 100 the plane stands 30
        // from the left and keeps what is left of it.
        case FillMethod::LeftToRight: return {{{fromMin, vec::Left}}};
        case FillMethod::RightToLeft: return {{{fromMax, vec::Right}}};
        case FillMethod::BottomToTop: return {{{fromMin, vec::Down}}};
        case FillMethod::TopToBottom: return {{{fromMax, vec::Up}}};
        case FillMethod::Clockwise: return Sector({rect.Center(), 0}, amount, 1);
        case FillMethod::Anticlockwise: return Sector({rect.Center(), 0}, amount, -1);
    }
    return {};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

void Image::Draw(CanvasPainter& painter) {
    Rect rect = LocalRect();
    // Written as a negation, the fill test also rejects NaN.
    if (color.a <= 0 || !(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;
    if (sprite && preserveAspect && sprite->border == Vec4(0)) rect = FittedInside(rect, sprite->size);

    const Brush brush = sprite ? Brush::Of(*sprite) : Brush{};
    const std::vector<CanvasQuad> quads =
        sprite ? Slice(*sprite, rect, borderScale, color) : std::vector{MakeQuad(rect, {}, color)};
    std::vector<CanvasVertex> polygon;
    for (const Region& region : FilledRegions(rect, fillMethod, fillAmount)) {
        for (const CanvasQuad& quad : quads) {
            // `Clip` cuts in place, so each region starts from a fresh copy of the quad.
            polygon.assign(quad.begin(), quad.end());
            for (const HalfSpace& side : region) Clip(polygon, side);
            painter.Paint(polygon, brush);
        }
    }
}

void RawImage::Draw(CanvasPainter& painter) {
    if (!texture) return;
    painter.Paint(MakeQuad(LocalRect(), uvRect, color),
                  {.kind = Brush::Kind::Picture, .texture = texture, .premultiplied = false});
}
