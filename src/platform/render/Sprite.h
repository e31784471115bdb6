#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

class Texture;

/// A rectangle of a texture.
///
/// The build bakes every SVG file under assets/art into one. A pixel of the file's `width` and `height` is an interface
/// unit, and its root element may have these attributes:
/// - `data-border="left right top bottom"` (or one number): the parts that keep their size when it is nine-sliced;
/// - `data-scale="0.5"`: bakes fewer pixels than units, for large and soft pictures;
/// - `data-inline="0"`: the picture is what `<sprite=0>` shows in a text.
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

    /// A baked sprite by its path under assets/art without the extension, as in "ui/coin". Throws `AssetError`.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    /// The same, but empty when there is none. An inline picture is also found by its number.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::vector<std::string> AllNames();
};

using SpritePtr = std::shared_ptr<Sprite>;
