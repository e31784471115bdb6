#include "game/endroad/CapsuleLabelSight.h"

#include <algorithm>
#include <array>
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
        // Clear of the box round the ellipse, widened for rounding, the area is clear of the ellipse.
        const Vec2 reach = topRadii * 1.001f + (glm::abs(topCentre) + 1.f) * 1e-5f;
        if (area.min.x > topCentre.x + reach.x || area.max.x < topCentre.x - reach.x || area.min.y > topCentre.y + reach.y ||
            area.max.y < topCentre.y - reach.y)
            return false;
        const Vec2 nearest = (glm::clamp(topCentre, area.min, area.max) - topCentre) / topRadii;
        return glm::dot(nearest, nearest) < 1;
    }
};

std::optional<Vec2> OnScreen(const Camera::Projection& camera, Vec3 world) {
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

std::optional<Rect> LabelOnScreen(const Camera::Projection& camera, const std::array<Vec3, 4>& corners) {
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Vec3 corner : corners) {
        const std::optional<Vec2> point = OnScreen(camera, corner);
        if (!point) return {};
        area = {glm::min(area.min, *point), glm::max(area.max, *point)};
    }
    return area;
}

/// Each part of a capsule is round: an upright body as wide as its middle, under the disc of its top, which the camera
/// sees from above.
void AddBodyOnScreen(const Camera::Projection& camera, const std::vector<Ref<MeshRenderer>>& body, std::vector<Cover>& covers) {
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

const CapsuleLabelSight::LabelPlace& CapsuleLabelSight::PlaceOf(size_t capsule, Text& label) {
    if (places.size() < Bodies().size()) places.resize(Bodies().size());
    LabelPlace& place = places[capsule];
    const LabelPlace::Key key{&label,          label.Owner().PoseVersion(), label.fontSize, label.lineSpacing, label.outlineWidth,
                              label.shadowDrop};
    if (place.key == key && place.text == label.GetText()) return place;

    place.key = key;
    place.text = label.GetText();
    const std::optional<Rect> ink = InkOf(label);
    place.hasInk = ink.has_value();
    if (!ink) return place;
    const Mat4& toWorld = label.Owner().LocalToWorld();
    const Vec2 corners[] = {ink->min, ink->max, Vec2(ink->min.x, ink->max.y), Vec2(ink->max.x, ink->min.y)};
    for (size_t i = 0; i < 4; ++i) place.corners[i] = Vec3(toWorld * Vec4(corners[i], 0, 1));
    place.centre = (place.corners[0] + place.corners[1] + place.corners[2] + place.corners[3]) / 4.f;
    place.radius = 0;
    for (Vec3 corner : place.corners) place.radius = std::max(place.radius, Length(corner - place.centre));
    // Wide enough for the rounding of the centre and the lengths.
    place.radius = place.radius * 1.001f + 1e-4f;
    return place;
}

void CapsuleLabelSight::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !planner) return;
    const Camera::Projection view = camera->CurrentProjection();

    // A label too small to be read is not drawn, whatever stands before it. Far from the rows that is every label, which
    // the ball round each label's ink tells without placing it on the screen, and then nothing else need be looked at.
    const float least = minTextHeight * view.PixelSize().y;
    standing.clear();
    bool anyLargeEnough = false;
    for (size_t i = 0; const Ref<EndRoadBlockGroup>& row : planner->endRoadBlockGroups) {
        for (const Ref<EndRoadBlock>& block : row->endRoadBlocks) {
            const size_t capsule = i++;
            if (block->IsDestroyed() || !block->healthText) continue;
            const LabelPlace& place = PlaceOf(capsule, *block->healthText);
            std::optional<Rect> text;
            if (place.hasInk && !(view.MostScreenHeight(place.centre, place.radius) < least)) {
                text = LabelOnScreen(view, place.corners);
                if (text && !(text->Size().y >= least)) text.reset();
            }
            anyLargeEnough = anyLargeEnough || text;
            standing.push_back({&*block, &Bodies()[capsule], text, 0});
        }
    }
    if (!anyLargeEnough) {
        for (const Standing& capsule : standing)
            if (capsule.block->healthText->IsEnabled()) capsule.block->healthText->SetEnabled(false);
        return;
    }

    for (Standing& capsule : standing) capsule.depth = view.WorldToScreenPoint(capsule.block->Owner().Position()).z;
    std::ranges::stable_sort(standing, {}, &Standing::depth);

    // From the nearest on, each label must clear everything drawn in front of it. The bodies in front are taken only
    // once a label needs them.
    std::vector<Cover> covers;
    for (size_t i = 0, bodiesTaken = 0; i < standing.size(); ++i) {
        const Standing& capsule = standing[i];
        Text& label = *capsule.block->healthText;
        bool legible = false;
        if (capsule.text) {
            for (; bodiesTaken < i; ++bodiesTaken) AddBodyOnScreen(view, *standing[bodiesTaken].body, covers);
            // The nearest covers are the likeliest to hide it.
            legible =
                std::none_of(covers.rbegin(), covers.rend(), [&](const Cover& cover) { return cover.Hides(*capsule.text); });
        }
        if (label.IsEnabled() != legible) label.SetEnabled(legible);
        if (legible) covers.push_back({.box = *capsule.text});
    }
}
