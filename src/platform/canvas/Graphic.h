#pragma once

#include "platform/canvas/CanvasPainter.h"
#include "platform/canvas/RectTransform.h"

/// Something that fills its object's rectangle. Without a canvas above it, it is drawn by itself in the world,
/// in its object's x-y plane, and in one batch with all others.
class Graphic : public Component, public CanvasDrawable {
public:
    Color color = Color::White;
    /// Whether its rectangle catches touches. Buttons, sliders and scroll views catch them without this.
    bool raycastTarget = false;

    /// The rectangle of its object, which is added when there is none.
    RectTransform& GetRect() const { return Owner().GetOrAdd<RectTransform>(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Just the origin for an object without a rectangle.
    Rect LocalRect() const;
};

/// An invisible rectangle that catches touches.
class HitArea : public Graphic {
public:
    HitArea() { raycastTarget = true; }
    void Draw(CanvasPainter&) override {}
};
