/*
 * Supplies the building blocks from which the screens are put together. `At`, `Pin`, `Fill` and
 * `Strip` turn simple measures into a `Place`, `Node` makes an object with that rectangle, and the
 * other functions add pictures, text, layouts or behaviour to such nodes. Buttons share
 * `MakeButton` and come back as `ButtonParts`, so callers can reach the image, face, icon and
 * label. Several builders read the size of a node they have just placed in order to scale its
 * contents.
 */
#include "content/ui/Kit.h"

#include "platform/canvas/ScrollRect.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ScreenFitting.h"
#include "ui/widgets/ShineAnimation.h"
#include "ui/widgets/TarvoButton.h"
#include "ui/widgets/UiButtonAnimation.h"
#include "ui/widgets/UiIdleMotion.h"

namespace content::kit {
namespace {

/// In ems.
constexpr float LabelOutline = 0.085f;
constexpr float LabelShadow = 0.06f;

// Measures of the drawings.
constexpr float RoundRadius = 64;
constexpr float ButtonOutline = 8;
// The visible thickness below a button's face, deeper than the outline on the other sides.
constexpr float ButtonLip = 26;
// How far the face sinks while the button is pressed.
constexpr float ButtonTravel = 12;
/// Below this height a button's sprite, and with it the measures above, shrinks.
constexpr float ButtonFullHeight = 122;
constexpr float RibbonHeight = 170;

constexpr float PressedScale = 0.92f;

std::string_view NameOf(Tone tone) {
    // Indexed by the value of `Tone`, so the order must match the enum. The names are also parts
    // of sprite names, so a new tone needs its drawings too.
    constexpr std::string_view Names[] = {"green", "blue", "gold", "red", "purple", "grey", "cream"};
    return Names[int(tone)];
}

Text& AddText(GameObject& object, std::string text, float fontSize, Color color) {
    return object.Add<Text>([&](Text& label) {
        // Moves the string out of the capture, so this setup is good for one run only.
        label.SetText(std::move(text));
        label.fontSize = fontSize;
        label.color = color;
    });
}

// Widths are relative to the font size, so labels of different sizes look alike: at size 58 the
// outline is about 4.9 units.
Text& Outlined(Text& label) {
    label.outlineColor = palette::Ink;
    label.outlineWidth = LabelOutline;
    label.shadowDrop = LabelShadow;
    return label;
}

GameObject& Stack(GameObject& node, bool vertical, float spacing, Vec2 alignment) {
    StackLayout& layout = node.Add<StackLayout>();
    layout.vertical = vertical;
    layout.spacing = spacing;
    layout.alignment = alignment;
    return node;
}

// Returns the animation and not the button, since the button can be reached through it.
UiButtonAnimation& MakeButton(GameObject& node) {
    TarvoButton& button = node.Add<TarvoButton>();
    button.willClickSound = true;
    UiButtonAnimation& animation = node.Add<UiButtonAnimation>();
    animation.button = button;
    return animation;
}

/// A button without a body, which shrinks while it is pressed.
ButtonParts BareButton(GameObject& parent, std::string name, Place place) {
    GameObject& node = Node(parent, std::move(name), place);
    UiButtonAnimation& animation = MakeButton(node);
    animation.animationType = UiButtonAnimation::AnimationType::Scale;
    animation.targetScale = PressedScale;
    // Has no sprite yet. A caller must set one or disable the image, as `PictureButton` and
    // `LinkButton` do.
    Image& image = node.Add<Image>();
    image.preserveAspect = true;
    return {*animation.button, image, Node(node, "Face")};
}

}  // namespace

Place At(float x, float y, float width, float height) { return {.position = {x, y}, .sizeDelta = {width, height}}; }

// Shifts the centre by half the size, away from the anchored edge, so `offset` is measured from
// edge to edge. Pinned to the top with an offset of -236 and a height of 146, the centre lies at
// -309 and the upper edge 236 below the parent's.
Place Pin(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset + (Vec2(0.5f) - anchor) * size, size}; }

// With stretched anchors the size is a difference from the parent's. Insets of 10 on the left and
// 30 on the right give a width of -40 and move the centre by -10.
Place Fill(Insets insets) {
    const Vec2 low(insets.left, insets.bottom), high(insets.right, insets.top);
    return {{0, 0}, {1, 1}, (low - high) / 2, -low - high};
}

// Stretches across the parent's width and is pinned vertically in the way of `Pin`. A negative
// margin makes it stick out on both sides.
Place Strip(float anchorY, float offsetY, float height, float margin) {
    return {{0, anchorY}, {1, anchorY}, {0, offsetY + (0.5f - anchorY) * height}, {-2 * margin, height}};
}

GameObject& Node(GameObject& parent, std::string name, Place place) {
    RectTransform& rect = RectTransform::Create(parent, std::move(name), place.sizeDelta);
    return rect.SetAnchors(place.anchorMin, place.anchorMax).SetAnchoredPosition(place.position).Owner();
}

CanvasGroup& Group(GameObject& parent, std::string name, Place place, bool shown) {
    CanvasGroup& group = Node(parent, std::move(name), place).Add<CanvasGroup>();
    group.SetShown(shown);
    return group;
}

// Two nested objects, so that the banner and the notch are each handled by a component with a
// rectangle of its own.
GameObject& SafeArea(GameObject& parent) {
    GameObject& aboveBanner = Node(parent, "Above Banner");
    aboveBanner.Add<BannerAvoidance>();
    return Node(aboveBanner, "Safe Area").Add<IPhoneXUIHandler>().Owner();
}

GameObject& Row(GameObject& parent, std::string name, Place place, float spacing, Vec2 alignment) {
    return Stack(Node(parent, std::move(name), place), false, spacing, alignment);
}

GameObject& Column(GameObject& parent, std::string name, Place place, float spacing, Vec2 alignment) {
    return Stack(Node(parent, std::move(name), place), true, spacing, alignment);
}

ScrollRect& ScrollView(GameObject& parent, std::string name, Place place) {
    GameObject& view = Node(parent, std::move(name), place);
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    // The content starts with no height at the top edge. Its pivot is there too, so it grows
    // downwards as its height is set.
    scroll.content = RectOf(Node(view, "Content", Strip(1, 0, 0))).SetPivot(anchor::Top);
    return scroll;
}

// The object must have a `RectTransform`; the result is dereferenced unchecked.
RectTransform& RectOf(const GameObject& object) { return *object.GetComponent<RectTransform>(); }

Image& Picture(GameObject& parent, std::string_view sprite, Place place, Color tint) {
    // Names the object after the last part of the sprite's path: "ui/card" becomes "card". Without
    // a slash, `rfind` gives `npos`, adding 1 wraps to 0, and the whole name is used.
    Image& image = Node(parent, std::string(sprite.substr(sprite.rfind('/') + 1)), place).Add<Image>();
    image.sprite = Sprite::Get(sprite);
    image.color = tint;
    image.preserveAspect = true;
    // A zero size means "not given" only when the anchors coincide. With stretched anchors it
    // means the parent's full size and must be kept.
    if (place.anchorMin == place.anchorMax && place.sizeDelta == Vec2()) image.SetNativeSize();
    return image;
}

Image& Card(GameObject& parent, Place place, Color color) {
    Image& card = Picture(parent, "ui/card", place, color);
    // The gloss is decoration over the whole card, so a layout on the card must not place it as an
    // item.
    Picture(card.Owner(), "ui/card_gloss", Fill()).Owner().Add<IgnoreLayout>();
    return card;
}

Image& Patch(GameObject& parent, Place place, Color color, float cornerRadius) {
    Image& patch = Picture(parent, "ui/round", place, color);
    // Scales the sprite's border to get the wanted corner: a radius of 32 gives 0.5.
    patch.borderScale = cornerRadius / RoundRadius;
    return patch;
}

Image& Pill(GameObject& parent, Place place) { return Patch(parent, place, palette::Ink.WithAlpha(0.72f), RoundRadius); }

Image& Backdrop(GameObject& parent, float opacity) {
    Image& backdrop = Node(parent, "Backdrop").Add<Image>();
    backdrop.color = Color::Hex(0x1B1540, opacity);
    // Catches touches, so they do not reach what lies behind.
    backdrop.raycastTarget = true;
    return backdrop;
}

Image& Horizon(GameObject& parent, std::string_view sprite) {
    constexpr float Height = 1100, Overhang = 130;
    // The lower edge sits 4 units below the parent's, and each side reaches 130 units beyond it.
    Image& horizon = Picture(parent, sprite, Strip(0, -4, Height, -Overhang));
    horizon.preserveAspect = false;
    return horizon;
}

Image& Rays(GameObject& parent, Place place, Color color) { return Picture(parent, "ui/rays", place, color); }

Text& Label(GameObject& parent, std::string text, Place place, float fontSize, Color color) {
    return Outlined(InkLabel(parent, std::move(text), place, fontSize, color));
}

Text& InkLabel(GameObject& parent, std::string text, Place place, float fontSize, Color color) {
    return AddText(Node(parent, "Label", place), std::move(text), fontSize, color);
}

Text& Paragraph(GameObject& parent, std::string text, Place place, float fontSize, Color color) {
    Text& label = InkLabel(parent, std::move(text), place, fontSize, color);
    label.wrap = true;
    return label;
}

Text& WorldLabel(GameObject& parent, std::string text, Vec3 position, float fontSize, float maxWidth, Color color) {
    GameObject& object = parent.CreateChild("Label", position);
    // Without a maximum width the object gets no `RectTransform` here.
    if (maxWidth > 0) object.Add<RectTransform>().SetSizeDelta({maxWidth, 0});
    return Outlined(AddText(object, std::move(text), fontSize, color));
}

// Can be const and return a copy because the parts refer to the button: the handler is added to
// the real one, and calls can be chained.
ButtonParts ButtonParts::OnClick(Action action) const {
    button.OnClick.Add(button, std::move(action));
    return *this;
}

SpritePtr ButtonSprite(Tone tone, bool pressed) {
    return Sprite::Get(fmt::format("ui/button_{}{}", NameOf(tone), pressed ? "_pressed" : ""));
}

ButtonParts BlankButton(GameObject& parent, std::string name, Place place, Tone tone) {
    GameObject& node = Node(parent, std::move(name), place);
    Image& image = node.Add<Image>();
    image.sprite = ButtonSprite(tone);

    // Buttons lower than 122 shrink their margins with the drawing, taller ones keep them. At a
    // height of 61 the scale is 0.5, so the outline is 4, the lip 13 and the travel 6.
    const float scale = std::min(1.f, RectOf(node).Size().y / ButtonFullHeight);
    const float side = ButtonOutline * scale;
    GameObject& face = Node(node, "Face", Fill({.left = side, .right = side, .top = side, .bottom = ButtonLip * scale}));

    UiButtonAnimation& animation = MakeButton(node);
    animation.image = image;
    animation.pressedSprite = ButtonSprite(tone, true);
    animation.disableSprite = ButtonSprite(Tone::Grey);
    animation.useText = true;
    // The whole face is moved, so icon and label sink together with the pressed sprite.
    animation.text = face;
    animation.textMoveAmount = ButtonTravel * scale;
    return {*animation.button, image, face};
}

ButtonParts TextButton(GameObject& parent, std::string name, Place place, Tone tone, std::string text, std::string_view icon) {
    ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    const float height = RectOf(parts.face).Size().y;
    // All measures follow the face's height. A button 122 high has a face of 88, hence a margin of
    // 17.6, an icon of about 69 and a font size of about 49. Without an icon its size is 0 and the
    // text starts at the plain margin.
    const float margin = height * 0.2f, iconSize = icon.empty() ? 0 : height * 0.78f;
    if (!icon.empty()) parts.icon = Picture(parts.face, icon, Pin(anchor::Left, {margin, -height * 0.02f}, Vec2(iconSize)));
    const Place textPlace = Fill({.left = margin + iconSize * 1.15f, .right = margin * 1.2f});
    parts.label = Label(parts.face, std::move(text), textPlace, height * 0.56f);
    return parts;
}

ButtonParts IconButton(GameObject& parent, std::string name, Place place, Tone tone, std::string_view icon) {
    ButtonParts parts = BlankButton(parent, std::move(name), place, tone);
    const float size = RectOf(parts.face).Size().y * 0.84f;
    parts.icon = Picture(parts.face, icon, At(0, -size * 0.03f, size, size));
    return parts;
}

ButtonParts PictureButton(GameObject& parent, std::string name, Place place, std::string_view sprite, std::string caption) {
    ButtonParts parts = BareButton(parent, std::move(name), place);
    // Without a caption the button's own image is the picture, so `icon` and `image` are the same
    // object and the face stays empty.
    if (caption.empty()) {
        parts.image.sprite = Sprite::Get(sprite);
        parts.icon = parts.image;
        return parts;
    }
    // One with a caption stands over the world, where a plate sets it off.
    parts.image.sprite = Sprite::Get("ui/plate");
    parts.icon = Picture(parts.face, sprite, Fill({.left = 14, .right = 14, .top = 10, .bottom = 22}));
    const float fontSize = RectOf(parts.face).Size().y * 0.24f;
    // Hangs over the face's lower edge by 0.3 of the font size: a face 100 high gives size 24 and
    // an overhang of 7.2.
    parts.label = Label(parts.face, std::move(caption), Strip(0, -fontSize * 0.3f, fontSize), fontSize);
    return parts;
}

ButtonParts LinkButton(GameObject& parent, std::string name, Place place, std::string text) {
    ButtonParts parts = BareButton(parent, std::move(name), place);
    // The image is there only because `ButtonParts` needs one; disabling it keeps a box from being
    // drawn behind the text.
    parts.image.SetEnabled(false);
    parts.label = Label(parts.face, std::move(text), Fill(), 58);
    return parts;
}

ButtonParts CloseButton(GameObject& parent, Place place) { return IconButton(parent, "Close", place, Tone::Red, "ui/close"); }

Text& Ribbon(GameObject& parent, std::string title, Place place, Tone tone) {
    // Grey and cream ribbons fall back to the gold drawing.
    const bool isPlain = tone == Tone::Grey || tone == Tone::Cream;
    Image& ribbon = Picture(parent, fmt::format("ui/ribbon_{}", NameOf(isPlain ? Tone::Gold : tone)), place);
    const float scale = ribbon.GetRect().Size().y / RibbonHeight;
    ribbon.borderScale = scale;
    // The margins keep the title on the ribbon's flat band, which lies above the middle. At a
    // height of 85 the scale is 0.5: 42 at the sides, 5 above, 24 below and a font size of 38.
    const Insets band{.left = 84 * scale, .right = 84 * scale, .top = 10 * scale, .bottom = 48 * scale};
    return Label(ribbon.Owner(), std::move(title), Fill(band), 76 * scale);
}

// Returns the fill, not the track. `Meter` relies on the fill being a direct child of the track.
Image& Bar(GameObject& parent, Place place, Color color) {
    GameObject& track = Patch(parent, place, palette::Ink, RoundRadius).Owner().SetName("Bar");
    // The rim is 8 units, or less on thin bars: 6.4 at a height of 40.
    const Place inside = Fill(Insets::All(std::min(8.f, RectOf(track).Size().y * 0.16f)));
    Patch(track, inside, Color::Hex(0x4B4670), RoundRadius);
    Image& fill = Picture(track, "ui/bar_fill", inside, color);
    fill.borderScale = 2;
    return fill;
}

ProgressBar& Meter(GameObject& parent, Place place, Color color) {
    Image& fill = Bar(parent, place, color);
    GameObject& track = *fill.Owner().Parent();
    ProgressBar& meter = track.Add<ProgressBar>();
    meter.fillImage = fill;
    meter.isFilled = true;
    // Points without size on the track's left and right edges, which mark where the meter is empty
    // and full.
    meter.minPoint = Node(track, "Empty End", Pin(anchor::Left, {}, {}));
    meter.maxPoint = Node(track, "Full End", Pin(anchor::Right, {}, {}));
    meter.cg = track.Add<CanvasGroup>();
    return meter;
}

void Pulse(GameObject& object, float scale, float seconds) {
    // `Pulse` and `Spin` share one component and set different fields of it, so both can be used
    // on the same object, in either order.
    UiIdleMotion& motion = object.GetOrAdd<UiIdleMotion>();
    motion.pulseScale = scale;
    motion.pulseSeconds = seconds;
}

void Spin(GameObject& object, float degreesPerSecond) { object.GetOrAdd<UiIdleMotion>().spinSpeed = degreesPerSecond; }

void Glint(const ButtonParts& button) {
    // Put first among the face's children, so the light passes behind the icon and label. It
    // therefore works on a face that is already filled.
    GameObject& window = Node(button.face, "Glint").SetSiblingIndex(0);
    window.Add<IgnoreLayout>();
    window.Add<RectMask>().cornerRadius = 32;
    const float height = RectOf(window).Size().y;
    // The glint is a square as wide as the window is high. Starting and ending with its centre one
    // height outside puts it wholly beyond the mask, so it is out of sight between runs.
    GameObject& start = Node(window, "Start", Pin(anchor::Left, {-height, 0}, {}));
    GameObject& end = Node(window, "End", Pin(anchor::Right, {height, 0}, {}));
    GameObject& glint = Picture(window, "ui/glint", At(0, 0, height, height)).Owner();
    window.Add<ShineAnimation>([&](ShineAnimation& shine) {
        shine.startPos = start;
        shine.endPos = end;
        shine.shineRoot = glint;
        shine.duration = 0.7f;
        shine.loopDelay = 1.6f;
    });
}

}  // namespace content::kit
