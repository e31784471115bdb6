#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/render/Sprite.h"

enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

/// A sprite, or without one a flat colour. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    SpritePtr sprite;
    /// Fits a sprite without a border inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Scales the border of a sliced sprite. A border too large for the rectangle shrinks by itself.
    float borderScale = 1;
    /// The share that is shown, 0..1. The round methods start at the top.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::LeftToRight;

    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();
    void Draw(CanvasPainter& painter) override;
};

/// A whole texture, or the part of it in `uvRect`.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void Draw(CanvasPainter& painter) override;
};

/// Cuts off whatever its children draw, and the touches they would catch, outside its object's rectangle.
class RectMask : public Component {
public:
    float cornerRadius = 0;
};
