#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Color.h"

class Texture;
struct Sprite;

/// A corner of something drawn on a canvas.
struct CanvasVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// Bottom left, top left, top right, bottom right.
using CanvasQuad = std::array<CanvasVertex, 4>;

/// A quad over a rectangle of the x-y plane.
CanvasQuad MakeQuad(const Rect& rect, const Rect& uv, Color color);

/// How a polygon gets its colour. The vertex colours multiply it.
struct Brush {
    enum class Kind {
        Flat,
        Picture,  ///< `texture`
        Glyph,    ///< the font's distance field
        Disc,     ///< a round spot that fills uv 0..1; `softness` 0 is a crisp edge, 1 fades from the centre
    };

    Kind kind = Kind::Flat;
    std::shared_ptr<Texture> texture = {};
    /// False for a texture whose colours have not been multiplied by its alpha.
    bool premultiplied = true;
    /// Adds light instead of covering.
    bool additive = false;
    float softness = 0;
    /// How much bolder a glyph is drawn, in ems.
    float dilation = 0;

    static Brush Of(const Sprite& sprite);
};

/// Takes polygons in drawing order. It applies the groups' alpha and the masks that are in force.
class CanvasPainter {
public:
    /// A convex polygon in the space of the object being drawn.
    virtual void Paint(std::span<const CanvasVertex> polygon, const Brush& brush) = 0;
    /// The same with world positions, which on a screen canvas are points of the canvas's space.
    virtual void PaintWorld(std::span<const CanvasVertex> polygon, const Brush& brush) = 0;

protected:
    ~CanvasPainter() = default;
};

/// A component that, while enabled on a canvas, is drawn at its object's place in the order. Images and texts are
/// such; so are particles and trails.
class CanvasDrawable {
public:
    virtual void Draw(CanvasPainter& painter) = 0;

protected:
    ~CanvasDrawable() = default;
};
