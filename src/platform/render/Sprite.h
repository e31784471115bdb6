#pragma once

#include <memory>

#include "platform/core/Math.h"

class Texture;

/// A rectangle of a texture.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// In texture coordinates, 0..1 from the bottom left.
    Rect uv{{0, 0}, {1, 1}};
    /// The size at which it was designed, in pixels.
    Vec2 size{100, 100};
    /// The nine-slice margins (left, bottom, right, top), in the same pixels.
    Vec4 border;
    /// The point that lies on the object, as a share of the size.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Whether the texture's colours are multiplied by their alpha.
    bool premultiplied = false;
};
