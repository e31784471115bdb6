#include "game/endroad/CapsuleLabelSight.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/EndRoadPlanner.h"
#include "platform/canvas/Font.h"
#include "platform/canvas/Text.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace {

/// Covers read as covering a little beyond their edges: the camera may still move a little before the frame is drawn.
constexpr float MarginPixels = 2;

/// What a nearer thing hides of the screen: a box, and over it the half ellipse of a round top, if it has one.
struct Cover {
    Rect box;
    Vec2 topCentre;
    Vec2 topRadii;

    bool Hides(const Rect& area) const {
        if (area.min.x < box.max.x && box.min.x < area.max.x && area.min.y < box.max.y && box.min.y < area.max.y) return true;
        if (topRadii.x <= 0 || topRadii.y <= 0) return false;
        const Vec2 nearest = (glm::clamp(topCentre, area.min, area.max) - topCentre) / topRadii;
        return glm::dot(nearest, nearest) < 1;
    }
};

std::optional<Vec2> OnScreen(const Camera& camera, Vec3 world) {
    const Vec3 screen = camera.WorldToScreenPoint(world);
    if (screen.z <= 0) return {};
    return Vec2(screen);
}

/// The box round the ink of a label's characters, their outline and its shadow included, in the label's space.
std::optional<Rect> InkOf(Text& label) {
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const TextQuad& quad : label.Quads())
        for (const CanvasVertex& corner : quad.corners)
            ink = {glm::min(ink.min, Vec2(corner.position)), glm::max(ink.max, Vec2(corner.position))};
    if (ink.min.x > ink.max.x) return {};
    // A glyph's quad holds the reach of its distance field beyond the outline.
    const float em = label.DrawnRect().Size().y / label.lineSpacing;
    const float margin = std::max(Font::Get().Spread() - label.outlineWidth, 0.f) * em;
    return Rect{ink.min + margin - Vec2(0, label.shadowDrop * em), ink.max - margin};
}

std::optional<Rect> LabelOnScreen(const Camera& camera, Text& label) {
    const std::optional<Rect> ink = InkOf(label);
    if (!ink) return {};
    const Mat4& toWorld = label.Owner().LocalToWorld();
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Vec2 corner : {ink->min, ink->max, Vec2(ink->min.x, ink->max.y), Vec2(ink->max.x, ink->min.y)}) {
        const std::optional<Vec2> point = OnScreen(camera, Vec3(toWorld * Vec4(corner, 0, 1)));
        if (!point) return {};
        area = {glm::min(area.min, *point), glm::max(area.max, *point)};
    }
    return area;
}

/// Each part of a capsule is round: an upright body as wide as its middle, under the disc of its top, which the camera
/// sees from above.
void AddBodyOnScreen(const Camera& camera, const std::vector<Ref<MeshRenderer>>& body, std::vector<Cover>& covers) {
    for (const Ref<MeshRenderer>& part : body) {
        if (!part || !part->IsActiveAndEnabled()) continue;
        const Bounds box = part->WorldBounds();
        const Vec3 middle = box.Center();
        const auto left = OnScreen(camera, {box.min.x, box.max.y, middle.z});
        const auto right = OnScreen(camera, {box.max.x, box.max.y, middle.z});
        const auto foot = OnScreen(camera, {middle.x, box.min.y, middle.z});
        const auto top = OnScreen(camera, {middle.x, box.max.y, middle.z});
        const auto farTop = OnScreen(camera, {middle.x, box.max.y, box.max.z});
        if (!left || !right || !foot || !top || !farTop) continue;
        const float halfWidth = (right->x - left->x) / 2 + MarginPixels;
        covers.push_back({.box = {{left->x - MarginPixels, foot->y - MarginPixels}, {right->x + MarginPixels, top->y}},
                          .topCentre = *top,
                          .topRadii = {halfWidth, std::max(farTop->y - top->y, 0.f) + MarginPixels}});
    }
}

}  // namespace

const std::vector<std::vector<Ref<MeshRenderer>>>& CapsuleLabelSight::Bodies() {
    // Taken once the figures are in their capsules, which happens before their first frame.
    if (bodies.empty())
        for (const Ref<EndRoadBlockGroup>& row : planner->endRoadBlockGroups)
            for (const Ref<EndRoadBlock>& block : row->endRoadBlocks)
                bodies.push_back(block->GetComponentsInChildren<MeshRenderer>());
    return bodies;
}

void CapsuleLabelSight::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !planner) return;

    struct Standing {
        EndRoadBlock* block;
        const std::vector<Ref<MeshRenderer>>* body;
        float depth;
    };
    std::vector<Standing> standing;
    for (size_t i = 0; const Ref<EndRoadBlockGroup>& row : planner->endRoadBlockGroups) {
        for (const Ref<EndRoadBlock>& block : row->endRoadBlocks) {
            const std::vector<Ref<MeshRenderer>>& body = Bodies()[i++];
            if (!block->IsDestroyed() && block->healthText)
                standing.push_back({&*block, &body, camera->WorldToScreenPoint(block->Owner().Position()).z});
        }
    }
    std::ranges::stable_sort(standing, {}, &Standing::depth);

    // From the nearest on, each label must clear everything drawn in front of it.
    const float least = minTextHeight * camera->PixelSize().y;
    std::vector<Cover> covers;
    for (const Standing& capsule : standing) {
        Text& label = *capsule.block->healthText;
        const std::optional<Rect> text = LabelOnScreen(*camera, label);
        const bool legible = text && text->Size().y >= least &&
                             std::ranges::none_of(covers, [&](const Cover& cover) { return cover.Hides(*text); });
        if (label.IsEnabled() != legible) label.SetEnabled(legible);
        if (legible) covers.push_back({.box = *text});
        AddBodyOnScreen(*camera, *capsule.body, covers);
    }
}
