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
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

/// Covers read as covering a little beyond their edges: the camera may still move a little before the frame is drawn.
constexpr float MarginPixels = 2;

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

}  // namespace

CapsuleLabelSight::Cover::Cover(Rect box, Vec2 topCentre, Vec2 topRadii) : box(box), topCentre(topCentre), topRadii(topRadii) {
    const Vec2 reach = topRadii * 1.001f + (glm::abs(topCentre) + 1.f) * 1e-5f;
    topReach = {topCentre - reach, topCentre + reach};
}

const std::vector<std::vector<Ref<MeshRenderer>>>& CapsuleLabelSight::Bodies() {
    // Taken once the figures are in their capsules, which happens before their first frame.
    if (bodies.empty()) {
        for (const Ref<EndRoadBlockGroup>& row : planner->endRoadBlockGroups)
            for (const Ref<EndRoadBlock>& block : row->endRoadBlocks)
                bodies.push_back(block->GetComponentsInChildren<MeshRenderer>());
        places.resize(bodies.size());
        depths.resize(bodies.size());
        for (const std::vector<Ref<MeshRenderer>>& body : bodies) partCovers.emplace_back(body.size());
    }
    return bodies;
}

CapsuleLabelSight::LabelPlace& CapsuleLabelSight::PlaceOf(size_t capsule, Text& label) {
    LabelPlace& place = places[capsule];
    const LabelPlace::Key key{&label,          label.Owner().PoseVersion(), label.fontSize, label.lineSpacing, label.outlineWidth,
                              label.shadowDrop};
    if (place.key == key && place.text == label.GetText()) return place;

    place = {.key = key, .text = label.GetText()};
    const std::optional<Rect> ink = InkOf(label);
    place.hasInk = ink.has_value();
    if (!ink) return place;
    const Mat4& toWorld = label.Owner().LocalToWorld();
    const Vec2 corners[] = {ink->min, ink->max, Vec2(ink->min.x, ink->max.y), Vec2(ink->max.x, ink->min.y)};
    for (size_t i = 0; i < 4; ++i) place.corners[i] = Vec3(toWorld * Vec4(corners[i], 0, 1));
    place.centre = (place.corners[0] + place.corners[1]) / 2.f;
    place.halfWidth = (place.corners[3] - place.corners[0]) / 2.f;
    place.halfHeight = (place.corners[2] - place.corners[0]) / 2.f;
    return place;
}

const std::optional<Rect>& CapsuleLabelSight::LabelOnScreen(LabelPlace& place, float least) {
    if (place.screenView == viewNumber && place.screenLeast == least) return place.screen;
    place.screenView = viewNumber;
    place.screenLeast = least;
    place.screen.reset();
    // The rectangle of the ink tells cheaply of most labels that they are too small.
    if (!place.hasInk || !view.MaySpan(least, place.centre, place.halfWidth, place.halfHeight)) return place.screen;
    place.screen = ::LabelOnScreen(view, place.corners);
    if (place.screen && !(place.screen->Size().y >= least)) place.screen.reset();
    return place.screen;
}

/// Each part of a capsule is round: an upright body as wide as its middle, under the disc of its top, which the camera
/// sees from above.
void CapsuleLabelSight::AddBodyOnScreen(size_t capsule, std::vector<Cover>& covers) {
    for (size_t i = 0; const Ref<MeshRenderer>& part : bodies[capsule]) {
        PartCover& known = partCovers[capsule][i++];
        if (!part || !part->IsActiveAndEnabled()) continue;
        const uint32_t pose = part->Owner().PoseVersion();
        const Mesh* mesh = part->mesh.get();
        const Bounds meshBounds = mesh ? mesh->LocalBounds() : Bounds{};
        if (known.poseVersion != pose || known.mesh != mesh || known.meshBounds.min != meshBounds.min ||
            known.meshBounds.max != meshBounds.max || known.view == 0)
            known = {.poseVersion = pose, .mesh = mesh, .meshBounds = meshBounds, .box = part->WorldBounds()};
        if (known.view != viewNumber) {
            known.view = viewNumber;
            known.cover.reset();
            const Bounds& box = known.box;
            const Vec3 middle = box.Center();
            const auto left = OnScreen(view, {box.min.x, box.max.y, middle.z});
            const auto right = OnScreen(view, {box.max.x, box.max.y, middle.z});
            const auto foot = OnScreen(view, {middle.x, box.min.y, middle.z});
            const auto top = OnScreen(view, {middle.x, box.max.y, middle.z});
            const auto farTop = OnScreen(view, {middle.x, box.max.y, box.max.z});
            if (left && right && foot && top && farTop) {
                const float halfWidth = (right->x - left->x) / 2 + MarginPixels;
                known.cover = Cover({{left->x - MarginPixels, foot->y - MarginPixels}, {right->x + MarginPixels, top->y}}, *top,
                                    {halfWidth, std::max(farTop->y - top->y, 0.f) + MarginPixels});
            }
        }
        if (known.cover) covers.push_back(*known.cover);
    }
}

void CapsuleLabelSight::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !planner) return;
    Bodies();
    // What was found on the screen holds for as long as the view stays exactly as it was.
    if (const Camera::Projection now = camera->CurrentProjection(); viewNumber == 0 || !(now == view)) {
        view = now;
        ++viewNumber;
    }

    // A label too small to be read is not drawn, whatever stands before it. Far from the rows that is every label, and
    // then nothing else need be looked at.
    const float least = minTextHeight * view.PixelSize().y;
    standing.clear();
    bool anyLargeEnough = false;
    for (size_t capsule = 0; const Ref<EndRoadBlockGroup>& row : planner->endRoadBlockGroups) {
        for (const Ref<EndRoadBlock>& block : row->endRoadBlocks) {
            const size_t i = capsule++;
            if (block->IsDestroyed() || !block->healthText) continue;
            const std::optional<Rect>& text = LabelOnScreen(PlaceOf(i, *block->healthText), least);
            anyLargeEnough = anyLargeEnough || text;
            standing.push_back({&*block, i, text, 0});
        }
    }
    if (!anyLargeEnough) {
        for (const Standing& capsule : standing)
            if (capsule.block->healthText->IsEnabled()) capsule.block->healthText->SetEnabled(false);
        return;
    }

    for (Standing& capsule : standing) {
        Depth& known = depths[capsule.capsule];
        const uint32_t pose = capsule.block->Owner().PoseVersion();
        if (known.view != viewNumber || known.poseVersion != pose)
            known = {viewNumber, pose, view.WorldToScreenPoint(capsule.block->Owner().Position()).z};
        capsule.depth = known.depth;
    }
    // By depth, in the order of the rows where it is the same. The rows mostly stand in that order already.
    for (size_t i = 1; i < standing.size(); ++i)
        for (size_t j = i; j > 0 && standing[j].depth < standing[j - 1].depth; --j) std::swap(standing[j], standing[j - 1]);

    // From the nearest on, each label must clear everything drawn in front of it. The bodies in front are placed on the
    // screen only as a label needs them, the nearest to it first, and only until one hides it.
    std::vector<Cover> covers;
    covers.reserve(4 * standing.size());
    const auto hides = [&](size_t from, const Rect& text) {
        return std::any_of(covers.begin() + ptrdiff_t(from), covers.end(), [&](const Cover& cover) { return cover.Hides(text); });
    };
    for (size_t i = 0; i < standing.size(); ++i) {
        Standing& capsule = standing[i];
        Text& label = *capsule.block->healthText;
        bool legible = false;
        if (capsule.text) {
            legible = !hides(0, *capsule.text);
            for (size_t j = i; legible && j-- > 0;) {
                if (standing[j].bodyTaken) continue;
                standing[j].bodyTaken = true;
                const size_t from = covers.size();
                AddBodyOnScreen(standing[j].capsule, covers);
                legible = !hides(from, *capsule.text);
            }
        }
        if (label.IsEnabled() != legible) label.SetEnabled(legible);
        if (legible) covers.emplace_back(*capsule.text);
    }
}
