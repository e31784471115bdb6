/*
 * Derives rectangles from anchors, pivot, size delta and the object's local position. The anchored
 * position is not stored but computed from the local position, so it would shift whenever the
 * parent's rectangle changes. Setters that alter the shape therefore go through `Reshape`, which
 * notes the anchored positions of the dependants, makes the change and puts them back.
 */
#include "platform/canvas/RectTransform.h"

namespace {

struct Placement {
    RectTransform* rect;
    Vec2 anchoredPosition;
};

/// The rectangles whose anchors move when that of `object` changes, parents first.
void CollectDependants(const GameObject& object, std::vector<Placement>& placements) {
    for (GameObject* child : object.Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        placements.push_back({rect, rect->AnchoredPosition()});
        // With coinciding anchors the size does not follow the parent, so nothing below this child
        // is affected.
        if (rect->AnchorMin() != rect->AnchorMax()) CollectDependants(*child, placements);
    }
}

}  // namespace

template <class F> RectTransform& RectTransform::Reshape(F&& change) {
    // The positions must be read before the change, as they are measured from the old anchors. If
    // a parent with a central pivot grows from 100 to 200 wide, a child 10 left of its right edge
    // moves from x = 40 to 90.
    std::vector<Placement> placements{{this, AnchoredPosition()}};
    CollectDependants(Owner(), placements);
    change();
    for (const Placement& placement : placements) placement.rect->SetAnchoredPosition(placement.anchoredPosition);
    return *this;
}

RectTransform& RectTransform::Create(GameObject& parent, std::string name, Vec2 size) {
    // The last call matters where the parent's pivot is off centre, as the parent's origin is then
    // not its middle.
    return parent.CreateChild(std::move(name)).Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition({});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return *this;
    return Reshape([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    return value == pivot ? *this : Reshape([&] { pivot = value; });
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - AnchorPoint(); }

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    const Vec3 position(AnchorPoint() + value, Owner().LocalPosition().z);
    if (position != Owner().LocalPosition()) Owner().SetLocalPosition(position);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    return value == sizeDelta ? *this : Reshape([&] { sizeDelta = value; });
}

Vec2 RectTransform::Size() const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a delta of -20 makes the width
    // 80.
    return anchorMin == anchorMax ? sizeDelta : ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
}

// What is subtracted is the span between the anchors: for a width of 120 over a span of 100 the
// delta becomes 20.
RectTransform& RectTransform::SetSize(Vec2 value) { return SetSizeDelta(value - (Size() - sizeDelta)); }

// The pivot's share of the anchor span is already in `AnchorPoint`, so just its share of the delta
// is left to take off.
Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta; }

RectTransform& RectTransform::SetOffsetMin(Vec2 value) {
    // The opposite offset is read before anything changes, so that corner stays put and the
    // rectangle is resized.
    Place(value, OffsetMax());
    return *this;
}

RectTransform& RectTransform::SetOffsetMax(Vec2 value) {
    Place(OffsetMin(), value);
    return *this;
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 offset) {
    // The offset comes last because the other two setters preserve the old anchored position.
    return SetAnchor(anchor).SetPivot(anchor).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Insets insets) {
    // Upper offsets are negative inwards: insets of 10 in a parent 200 wide give a delta of -20
    // and a width of 180.
    SetAnchors({0, 0}, {1, 1}).Place({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // A size of 100x40 with the pivot at the top left spans x from 0 to 100 and y from -40 to 0.
    return {-size * pivot, size - size * pivot};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    auto corner = [&](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
            corner(rect.max.x, rect.min.y)};
}

Vec3 RectTransform::WorldCenter() const { return Owner().TransformPoint({LocalRect().Center(), 0}); }

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    const RectTransform* rect = parent ? parent->GetComponent<RectTransform>().Get() : nullptr;
    // Without a parent rectangle all anchors fall on the parent's origin, and the size is the
    // delta alone.
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place(Vec2 offsetMin, Vec2 offsetMax) {
    // The object expression is evaluated before the argument, so `sizeDelta` here already holds
    // the new value.
    SetSizeDelta(offsetMax - offsetMin).SetAnchoredPosition(offsetMin + sizeDelta * pivot);
}
