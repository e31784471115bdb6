/*
 * Fills in a quad's corners, clockwise from the bottom left, and makes a picture brush from a
 * sprite's texture and its premultiplied flag.
 */
#include "platform/canvas/CanvasPainter.h"

#include "platform/render/Sprite.h"

CanvasQuad MakeQuad(const Rect& rect, const Rect& uv, Color color) {
    return {{{{rect.min, 0}, uv.min, color},
             {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
             {{rect.max, 0}, uv.max, color},
             {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color}}};
}

Brush Brush::Of(const Sprite& sprite) {
    return {.kind = Kind::Picture, .texture = sprite.texture, .premultiplied = sprite.premultiplied};
}
