#pragma once

#include <string>
#include <vector>

#include "platform/canvas/Graphic.h"
#include "platform/render/Sprite.h"

/// One visible character of a laid-out text.
struct TextQuad {
    CanvasQuad corners;
    /// Set for an inline picture.
    SpritePtr sprite;
    /// Whether a tag gave it its colour. Otherwise, and for alpha always, the label's colour multiplies the corners'.
    bool hasOwnColor = false;
};

/// A label in the interface font, crisp at any size. It reads UTF-8, line breaks and these tags:
/// `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<color=white>`, `<size=80%>`, `<size=40>`, each with its closing tag, and
/// `<sprite=0>` or `<sprite=ui/star>`. Anything else in angle brackets is shown as it stands.
///
/// For a label in the world, add it to any object outside a canvas and give `fontSize` in that object's units; it reads
/// from the -z side. Without a rectangle it is aligned about the object's origin.
class Text : public Graphic {
public:
    /// The height of an em; capitals are about 0.73 of it.
    float fontSize = 48;
    /// Where the lines sit in the rectangle: see `anchor`.
    Vec2 alignment = anchor::Center;
    /// Breaks lines at spaces to keep within the rectangle's width.
    bool wrap = false;
    /// Scales the text down until it fits the rectangle, on each axis along which that has a size.
    bool shrinkToFit = true;
    /// Extra room after each character, in hundredths of an em.
    float characterSpacing = 0;
    /// From one baseline to the next, in ems.
    float lineSpacing = 1.15f;
    Color outlineColor = Color::Black;
    /// In ems, up to 0.16.
    float outlineWidth = 0;
    /// How far a copy of the outline hangs below the letters, in ems.
    float shadowDrop = 0;
    /// If set, every picture tag in this label shows this one.
    SpritePtr inlineSprite;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Without its tags.
    std::string PlainText() const;

    /// The size that it would like at `fontSize`, wrapped at the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    /// The box round the lines as they are drawn, in the object's space.
    Rect DrawnRect();

    /// The characters as they are drawn. Changes to them stay until the text or its layout changes, or `Regenerate`.
    std::vector<TextQuad>& Quads();
    void Regenerate();

    void Draw(CanvasPainter& painter) override;

private:
    /// All that the layout depends on.
    struct Inputs {
        std::string text;
        Vec2 rectMin, rectMax, alignment;
        float fontSize = 0, characterSpacing = 0, lineSpacing = 0;
        bool wrap = false, shrinkToFit = false;
        SpritePtr inlineSprite;

        bool operator==(const Inputs&) const = default;
    };

    Inputs CurrentInputs() const;

    std::string text;
    Inputs laidOut;
    std::vector<TextQuad> quads;
    Rect drawnRect;
    float drawnFontSize = 0;
};
