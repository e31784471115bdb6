#include "platform/canvas/Text.h"

#include "platform/canvas/Font.h"
#include "platform/canvas/RichText.h"

namespace {

/// In ems.
constexpr float InlinePictureHeight = 1.05f;
constexpr float InlinePictureMargin = 0.04f;
constexpr float WidestOutline = 0.17f;
/// Each try at fitting a wrapped text is this much smaller than the last.
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestWrappedScale = 0.2f;

struct Line {
    size_t first = 0, end = 0;
    float width = 0;
    /// The largest font size in it.
    float size = 0;
    /// Downwards from the top of the block.
    float baseline = 0;
};

/// Lines of characters at their full size. It reaches from the top of the first line's capitals to the last baseline.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
};

class Typesetter {
public:
    explicit Typesetter(const Text& style)
        : style(style), characters(ParseRichText(style.GetText(), style.fontSize, style.inlineSprite)) {}

    /// Without a width, lines break only where the text says so.
    Block Break(float width) const {
        Block block;
        for (size_t next = 0; next < characters.size();) {
            Line line = TakeLine(next, width);
            next = line.end + 1;
            line.baseline = block.size.y + line.size * (block.lines.empty() ? font.CapHeight() : style.lineSpacing);
            block.size = {std::max(block.size.x, line.width), line.baseline};
            block.lines.push_back(line);
        }
        return block;
    }

    void AddQuads(const Line& line, Vec2 pen, float scale, std::vector<TextQuad>& quads) const {
        for (size_t i = line.first; i < line.end; ++i) {
            const RichCharacter& character = characters[i];
            const Glyph glyph = GlyphOf(character);
            const float em = character.size * scale;
            if (glyph.box.Size().x > 0) {
                const Rect box{pen + glyph.box.min * em, pen + glyph.box.max * em};
                quads.push_back(
                    {MakeQuad(box, glyph.uv, character.color.value_or(Color::White)), character.sprite, bool(character.color)});
            }
            pen.x += Advance(i) * scale;
        }
    }

private:
    /// The line ends before the space or line break that closes it.
    Line TakeLine(size_t first, float width) const {
        Line line{.first = first, .end = first, .size = characters[first].size};
        std::optional<Line> beforeLastSpace;
        for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
            if (characters[line.end].code == ' ') beforeLastSpace = line;
            line.width += Advance(line.end);
            line.size = std::max(line.size, characters[line.end].size);
            if (width > 0 && line.width > width && beforeLastSpace) return *beforeLastSpace;
        }
        return line;
    }

    Glyph GlyphOf(const RichCharacter& character) const {
        if (!character.sprite) return font.GlyphOf(character.code);
        const Vec2 size = character.sprite->size * (InlinePictureHeight / character.sprite->size.y);
        const Vec2 corner(InlinePictureMargin, (font.CapHeight() - size.y) / 2);
        return {size.x + 2 * InlinePictureMargin, {corner, corner + size}, character.sprite->uv};
    }

    float Advance(size_t index) const {
        const RichCharacter& character = characters[index];
        const float kerning = index + 1 < characters.size() ? font.Kerning(character.code, characters[index + 1].code) : 0;
        return (GlyphOf(character).advance + kerning + style.characterSpacing / 100) * character.size;
    }

    const Text& style;
    const Font& font = Font::Get();
    std::vector<RichCharacter> characters;
};

/// The largest scale up to 1 at which `size` fits into `room`, on the axes along which there is any.
float FittingScale(Vec2 size, Vec2 room) {
    float scale = 1;
    for (int axis : {0, 1})
        if (room[axis] > 0 && size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
    return scale;
}

}  // namespace

std::string Text::PlainText() const {
    std::string plain;
    for (const RichCharacter& character : ParseRichText(text, fontSize, inlineSprite)) plain += character.source;
    return plain;
}

Vec2 Text::PreferredSize() const { return Typesetter(*this).Break(wrap ? LocalRect().Size().x : 0).size; }

Rect Text::DrawnRect() {
    Quads();
    return drawnRect;
}

std::vector<TextQuad>& Text::Quads() {
    if (laidOut != CurrentInputs()) Regenerate();
    return quads;
}

void Text::Regenerate() {
    laidOut = CurrentInputs();
    const Rect rect = LocalRect();
    const Vec2 room = rect.Size();
    const Typesetter typesetter(*this);

    float scale = 1;
    Block block = typesetter.Break(wrap ? room.x : 0);
    while (wrap && shrinkToFit && FittingScale(block.size * scale, room) < 1 && scale > SmallestWrappedScale) {
        scale *= ShrinkStep;
        block = typesetter.Break(room.x / scale);
    }
    if (shrinkToFit) scale *= FittingScale(block.size * scale, room);

    drawnFontSize = fontSize * scale;
    drawnRect.min = rect.min + (room - block.size * scale) * alignment;
    drawnRect.max = drawnRect.min + block.size * scale;
    quads.clear();
    for (const Line& line : block.lines) {
        const Vec2 pen(rect.min.x + (room.x - line.width * scale) * alignment.x, drawnRect.max.y - line.baseline * scale);
        typesetter.AddQuads(line, pen, scale, quads);
    }
}

void Text::Draw(CanvasPainter& painter) {
    if (color.a <= 0) return;
    // All outlines go first, so that none covers a neighbouring letter. The shadow is the outline, widened and lowered.
    if (outlineWidth > 0 || shadowDrop > 0) {
        const Brush brush{.kind = Brush::Kind::Glyph, .dilation = std::min(outlineWidth + shadowDrop / 2, WidestOutline)};
        for (const TextQuad& quad : Quads()) {
            if (quad.sprite) continue;
            CanvasQuad corners = quad.corners;
            for (CanvasVertex& corner : corners) {
                // It fades faster than the letters, through which it would otherwise show.
                const float alpha = corner.color.a * color.a;
                corner.color = outlineColor.WithAlpha(outlineColor.a * alpha * alpha);
                corner.position.y -= shadowDrop / 2 * drawnFontSize;
            }
            painter.Paint(corners, brush);
        }
    }
    for (const TextQuad& quad : Quads()) {
        CanvasQuad corners = quad.corners;
        for (CanvasVertex& corner : corners)
            corner.color = corner.color * (quad.hasOwnColor ? Color::White.WithAlpha(color.a) : color);
        painter.Paint(corners, quad.sprite ? Brush::Of(*quad.sprite) : Brush{.kind = Brush::Kind::Glyph});
    }
}

Text::Inputs Text::CurrentInputs() const {
    const Rect rect = LocalRect();
    return {text, rect.min, rect.max, alignment, fontSize, characterSpacing, lineSpacing, wrap, shrinkToFit, inlineSprite};
}
