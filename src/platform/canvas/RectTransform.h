#pragma once

#include <array>

#include "platform/scene/GameObject.h"

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Insets All(float value) { return {value, value, value, value}; }
};

/// The rectangle of an interface object, tied by anchors (0..1, from the bottom left) to its parent's rectangle.
/// The object's local position is where the pivot lies and stays the truth, so moving the object in any way moves
/// the rectangle. When the parent's rectangle changes, the object is moved along with its anchors. Setters chain.
class RectTransform : public Component {
public:
    /// A new child of `parent` with a rectangle of that size, anchored at and lying on the parent's centre.
    static RectTransform& Create(GameObject& parent, std::string name, Vec2 size = {});

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// These keep the anchored position and the size delta, so the rectangle moves.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    RectTransform& SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 value);
    RectTransform& SetAnchoredX(float x) { return SetAnchoredPosition({x, AnchoredPosition().y}); }
    RectTransform& SetAnchoredY(float y) { return SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// The size less the distance between the anchors: just the size where the anchors coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    RectTransform& SetSize(Vec2 value);
    RectTransform& SetWidth(float width) { return SetSize({width, Size().y}); }
    RectTransform& SetHeight(float height) { return SetSize({Size().x, height}); }

    /// From the lower left anchor to the lower left corner, and the same for the upper right ones.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    RectTransform& SetOffsetMin(Vec2 value);
    RectTransform& SetOffsetMax(Vec2 value);

    /// Puts the anchor and the pivot at the same relative point, and the rectangle `offset` from there.
    RectTransform& Pin(Vec2 anchor, Vec2 offset = {});
    /// Covers the parent's rectangle, less the insets.
    RectTransform& Stretch(Insets insets = {});

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Place(Vec2 offsetMin, Vec2 offsetMax);
    /// Runs `change` and keeps every rectangle below this one at its anchored position.
    template <class F> RectTransform& Reshape(F&& change);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
};

/// Relative points of a rectangle, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
}  // namespace anchor
