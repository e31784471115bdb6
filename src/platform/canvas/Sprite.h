#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/RectTransform.h"

class Texture;

/// A picture that the build baked from an SVG file. Small ones share sheets; a sheet is read when it is first drawn.
///
/// One pixel of the SVG's `width` and `height` is one interface unit. Attributes of its root element:
/// - `data-border="left right top bottom"` (or one number): the parts that keep their size when it is nine-sliced;
/// - `data-scale="0.5"`: bakes fewer pixels than units, for large and soft pictures;
/// - `data-inline="0"`: the picture is what `<sprite=0>` shows in a text.
struct Sprite {
    std::string name;
    /// In interface units.
    Vec2 size;
    Insets border;
    int sheet = 0;
    /// Where its bottom left (`min`) and top right (`max`) corners lie on the sheet.
    Rect uv;

    /// By its path under assets/art without the extension, as in "ui/coin". Throws `AssetError` when there is none.
    static std::shared_ptr<Sprite> Get(std::string_view name);
    /// The same, but empty when there is none.
    static std::shared_ptr<Sprite> Find(std::string_view name);
    static std::vector<std::string> AllNames();

    /// Its sheet, with premultiplied alpha.
    std::shared_ptr<Texture> Sheet() const;
};

using SpritePtr = std::shared_ptr<Sprite>;
