#pragma once

#include <string>
#include <string_view>

#include "content/Palette.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"

class ProgressBar;
class ScrollRect;

/// The parts from which every screen is built, on screen and world canvases alike. Each builder adds a child to `parent`.
/// Lengths are units of the 1080 x 1920 layout, with y upwards. Only buttons, scroll views and backdrops catch touches.
///
///     GameObject& card = kit::Card(parent, kit::At(0, 0, 800, 600)).Owner();
///     kit::InkLabel(card, "Hello", kit::Pin(anchor::Top, {0, -40}, {700, 90}), 72);
///     kit::TextButton(card, "Claim", kit::At(0, -180, 460, 150), kit::Tone::Green, "CLAIM").OnClick(&popup, &Popup::Claim);
///
/// Common pictures, all under "ui/": the icons coin (`<sprite=0>`), coins, gem, skipit, ad, no_ads, lock, close, check, plus,
/// star, star_empty, arrow_up, arrow_right, play, gear, sound, music, vibration, clock, gift, shop, alert, alien and tentacle;
/// and in white, to be tinted, circle, ring, glow, rays, round (sliced) and frame (sliced).
namespace content::kit {

// Places

/// Where a part lies in its parent. Its pivot is its centre, so that it scales and turns about that.
struct Place {
    Vec2 anchorMin = anchor::Center;
    Vec2 anchorMax = anchor::Center;
    Vec2 position;
    Vec2 sizeDelta;
};

/// With its centre at (x, y) from the parent's centre.
Place At(float x, float y, float width = 0, float height = 0);
/// With its own corner or edge at the same corner or edge of the parent, then moved by `offset`.
Place Pin(Vec2 anchor, Vec2 offset, Vec2 size);
/// Over the whole parent, less the insets.
Place Fill(Insets insets = {});
/// A strip over the parent's width, less `margin` on each side, at its top (`anchorY` 1), middle or bottom (0).
Place Strip(float anchorY, float offsetY, float height, float margin = 0);
/// For an item of a row or a column, which places it.
inline Place Sized(float width, float height) { return At(0, 0, width, height); }

// Containers

GameObject& Node(GameObject& parent, std::string name, Place place = Fill());
/// A node with a group, either shown and taking input or neither.
CanvasGroup& Group(GameObject& parent, std::string name, Place place = Fill(), bool shown = true);
/// Covers the parent, but keeps clear of the banner and of a tall screen's notch.
GameObject& SafeArea(GameObject& parent);
/// Lines up its active children, which keep their sizes.
GameObject& Row(GameObject& parent, std::string name, Place place, float spacing, Vec2 alignment = anchor::Center);
GameObject& Column(GameObject& parent, std::string name, Place place, float spacing, Vec2 alignment = anchor::Center);
/// A masked view whose `content` is as wide as it and hangs from its top; give that its height.
ScrollRect& ScrollView(GameObject& parent, std::string name, Place place);
RectTransform& RectOf(const GameObject& object);

// Pictures

/// A sprite by name, never distorted. In a place without a size it takes its own.
Image& Picture(GameObject& parent, std::string_view sprite, Place place, Color tint = Color::White);
/// An outlined card with a lip, in any colour.
Image& Card(GameObject& parent, Place place, Color color = palette::Card);
/// A rounded patch without an outline: a well on a card, or with a see-through ink a plate behind text in the world.
Image& Patch(GameObject& parent, Place place, Color color, float cornerRadius = 32);
/// The dark capsule behind a counter or a timer.
Image& Pill(GameObject& parent, Place place);
/// Darkens the whole parent and catches its touches.
Image& Backdrop(GameObject& parent, float opacity = 0.8f);
/// A landscape along the bottom of the screen, as wide as any screen.
Image& Horizon(GameObject& parent, std::string_view sprite);
/// A sunburst. It stands still; `Spin` turns it.
Image& Rays(GameObject& parent, Place place, Color color = Color::Hex(0xFFE9A0, 0.7f));

// Texts. They shrink to fit their place.

/// White with an ink outline: over the world, on buttons and on coloured cards.
Text& Label(GameObject& parent, std::string text, Place place, float fontSize, Color color = Color::White);
/// Plain ink, for cards.
Text& InkLabel(GameObject& parent, std::string text, Place place, float fontSize, Color color = palette::Ink);
/// Plain ink, wrapped.
Text& Paragraph(GameObject& parent, std::string text, Place place, float fontSize, Color color = palette::Ink);
/// An outlined label that stands in the world by itself and reads from -z. Lengths are in the parent's units.
Text& WorldLabel(GameObject& parent, std::string text, Vec3 position, float fontSize, float maxWidth = 0,
                 Color color = Color::White);

// Buttons. All click, and squash while pressed.

/// Green goes on, blue is paid by an ad or a skip-it, gold by money; red warns, purple offers, and grey is switched off.
enum class Tone { Green, Blue, Gold, Red, Purple, Grey, Cream };

struct ButtonParts {
    Button& button;
    Image& image;
    /// The top of the button, which goes down when it is pressed. Further content belongs here.
    GameObject& face;
    Ref<Text> label;
    Ref<Image> icon;

    GameObject& Owner() const { return button.Owner(); }

    template <class T, class Base> ButtonParts OnClick(T* owner, void (Base::*method)()) const {
        button.OnClick.Add(owner, method);
        return *this;
    }
    /// The action lives as long as the button.
    ButtonParts OnClick(Action action) const;
};

SpritePtr ButtonSprite(Tone tone, bool pressed = false);
/// With an empty face. It turns grey while it is not interactable.
ButtonParts BlankButton(GameObject& parent, std::string name, Place place, Tone tone);
/// With a label, and to its left an icon if one is named. 460 x 150 is a good size.
ButtonParts TextButton(GameObject& parent, std::string name, Place place, Tone tone, std::string text,
                       std::string_view icon = {});
/// 130 x 130 is a good size.
ButtonParts IconButton(GameObject& parent, std::string name, Place place, Tone tone, std::string_view icon);
/// A bare picture, with a caption across its foot if one is given.
ButtonParts PictureButton(GameObject& parent, std::string name, Place place, std::string_view sprite, std::string caption = {});
/// Bare text, for "No thanks".
ButtonParts LinkButton(GameObject& parent, std::string name, Place place, std::string text);
/// A red cross, by default on the parent's top right corner.
ButtonParts CloseButton(GameObject& parent, Place place = Pin(anchor::TopRight, {30, 30}, {116, 116}));

/// A title on a banner with folded ends, about 170 high. The ribbon is the text's parent.
Text& Ribbon(GameObject& parent, std::string title, Place place, Tone tone = Tone::Purple);

// Bars

/// A dark track with a glossy fill, which is returned: set its `fillAmount`. The track is its parent.
Image& Bar(GameObject& parent, Place place, Color color);
/// The same with a `ProgressBar` and its group on the track.
ProgressBar& Meter(GameObject& parent, Place place, Color color);

// Idle motions. They run while the object is active, through pauses and level reloads.

void Pulse(GameObject& object, float scale = 1.08f, float seconds = 1.1f);
void Spin(GameObject& object, float degreesPerSecond = -30);
/// A glint that sweeps over a button now and then.
void Glint(const ButtonParts& button);

}  // namespace content::kit
