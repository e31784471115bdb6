/*
 * Walks an object tree depth first and gathers what its components paint into one list of
 * triangles, until a change of texture or a renderer among the objects forces a flush. Group alpha
 * and mask planes are carried down the tree in `alpha` and `clips`, and put back on the way up.
 * Painted polygons end in `Emit`, which clips them in world space and writes the brush into their
 * vertices. The owner has to call `Flush` last, or the remaining geometry is not queued.
 */
#include "platform/canvas/CanvasBatch.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/Image.h"
#include "platform/core/Assets.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float LeastVisibleAlpha = 1.f / 512;
constexpr int MaskCornerSteps = 5;

const Material& CanvasMaterial() {
    return *Assets::Cached<Material>("canvas", [] {
        auto material = std::make_shared<Material>("canvas");
        // With premultiplied blending, output alpha 0 adds light and 1 covers, so both kinds of
        // brush can share this material and a draw call.
        material->SetBlend(Blend::Premultiplied);
        material->doubleSided = true;
        material->decal = true;
        material->SetTexture("_FontTex", Font::Get().Sheet());
        return material;
    });
}

/// Anticlockwise.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    // Corners must not overlap, so a 100 by 40 rectangle with radius 30 gets radius 20.
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    const Rect inner{rect.min + radius, rect.max - radius};
    const Vec2 centres[] = {inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Without a radius each corner is a single point, 4 in all; with one it is an arc of 6
        // points, 24 in all.
        for (int step = 0; step <= (radius > 0 ? MaskCornerSteps : 0); ++step) {
            const float angle = (corner + float(step) / MaskCornerSteps) * Pi / 2;
            outline.push_back(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

/// What canvas.glsl reads as a vertex's brush.
Vec4 ShaderValues(const Brush& brush) {
    float shape = 0;
    if (brush.kind == Brush::Kind::Picture) shape = brush.premultiplied ? 0 : 1;
    // A bolder glyph has its edge at a lower distance value: a dilation of half the spread turns
    // 0.5 into 0.25.
    if (brush.kind == Brush::Kind::Glyph) shape = 0.5f - 0.5f * brush.dilation / Font::Get().Spread();
    if (brush.kind == Brush::Kind::Disc) shape = brush.softness;
    return {float(brush.kind), shape, brush.additive ? 0 : 1, 0};
}

}  // namespace

CanvasBatch::CanvasBatch(RenderQueue& queue, const DrawOptions& options, bool onScreenLayer)
    : queue(queue), options(options), onScreenLayer(onScreenLayer), material(CanvasMaterial()) {}

void CanvasBatch::AddTree(const GameObject& object) {
    if (!object.IsActiveSelf()) return;
    const Vec3 scale = object.LocalScale();
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    const float outerAlpha = alpha;
    const float ownAlpha = group ? alpha * Clamp01(group->alpha) : alpha;
    // Alphas are clamped to 1, so nothing below can be more visible than this. `alpha` is still
    // unchanged, and there is nothing to restore.
    if (ownAlpha < LeastVisibleAlpha || scale.x * scale.y == 0) return;

    alpha = ownAlpha;
    AddComponents(object);
    const size_t outerClips = clips.size();
    // Pushed after the object's own components are drawn, so a mask cuts its children but not the
    // graphics on its own object.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->IsEnabled()) PushMask(*mask);
    for (const GameObject* child : object.Children()) AddTree(*child);
    clips.resize(outerClips);
    alpha = outerAlpha;
}

// There is no walk from the root here, so the groups' alpha is gathered from the object upwards,
// and no masks apply.
void CanvasBatch::AddLoose(Graphic& graphic) {
    alpha = CanvasGroup::AlphaOf(graphic.Owner());
    localToWorld = graphic.Owner().LocalToWorld();
    if (alpha >= LeastVisibleAlpha) graphic.Draw(*this);
}

void CanvasBatch::Flush() {
    if (!indices.empty()) queue.DrawGeometry(vertices, indices, material, options);
    vertices.clear();
    indices.clear();
}

void CanvasBatch::Paint(std::span<const CanvasVertex> corners, const Brush& brush) {
    polygon.assign(corners.begin(), corners.end());
    for (CanvasVertex& corner : polygon) corner.position = Vec3(localToWorld * Vec4(corner.position, 1));
    Emit(brush);
}

void CanvasBatch::PaintWorld(std::span<const CanvasVertex> corners, const Brush& brush) {
    polygon.assign(corners.begin(), corners.end());
    Emit(brush);
}

void CanvasBatch::AddComponents(const GameObject& object) {
    localToWorld = object.LocalToWorld();
    object.ForEachComponent<Component>([&](Component& component) {
        if (!component.IsActiveAndEnabled()) return;
        if (auto* drawable = dynamic_cast<CanvasDrawable*>(&component)) {
            drawable->Draw(*this);
        } else if (auto* renderer = onScreenLayer ? dynamic_cast<Renderer*>(&component) : nullptr) {
            // What has been gathered so far belongs underneath, so it has to be queued before the
            // renderer.
            Flush();
            renderer->Submit(queue);
        }
    });
}

void CanvasBatch::PushMask(const RectMask& mask) {
    const RectTransform* rect = mask.GetComponent<RectTransform>();
    if (!rect) return;
    const Mat4& matrix = mask.Owner().LocalToWorld();
    // The outline is anticlockwise, so facing x edge points inwards. Mirroring the object flips
    // both, and the inside stays the inside.
    const Vec3 facing = Cross(Vec3(matrix[0]), Vec3(matrix[1]));
    const std::vector<Vec2> outline = RoundedOutline(rect->LocalRect(), mask.cornerRadius);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // Where a rounded corner takes up half a side, neighbouring arcs meet in one point, and
        // the edge between them has no direction to cut along.
        if (Length(edge) < 1e-3f && rect->Size().x * rect->Size().y > 0) continue;
        clips.push_back({Vec3(matrix * Vec4(outline[i], 0, 1)), Cross(facing, Vec3(matrix * Vec4(edge, 0, 0)))});
    }
}

void CanvasBatch::Emit(const Brush& brush) {
    // One visible corner is enough to keep a polygon, as in a gradient that fades out at one end.
    if (std::ranges::all_of(polygon, [&](const CanvasVertex& corner) { return corner.color.a * alpha < LeastVisibleAlpha; }))
        return;
    for (const HalfSpace& clip : clips) Clip(polygon, clip);
    if (polygon.size() < 3) return;

    if (brush.kind == Brush::Kind::Picture && brush.texture.get() != options.texture) {
        // While no texture is set, nothing gathered so far needs one, so the first picture can
        // join the batch.
        if (options.texture) Flush();
        options.texture = brush.texture.get();
    }
    const Vec4 values = ShaderValues(brush);
    const auto first = uint32_t(vertices.size());
    for (const CanvasVertex& corner : polygon)
        vertices.push_back({corner.position, corner.color.WithAlpha(Clamp01(corner.color.a) * alpha), corner.uv, values});
    // A fan is enough because the polygon is convex and clipping keeps it so. Five corners give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}
