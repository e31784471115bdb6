/*
 * Lays out interface objects on a canvas, touches them with simulated taps and drags, and compares
 * the result with positions, counted clicks or pixels. The fixture supplies a screen canvas and
 * helpers that build boxes, images, buttons and labels on it. Positions and sizes are in interface
 * units, while touches are in screen pixels, so many expected values contain a factor of two.
 * Layout and drawing follow the screen when frames run, which is why tests run some after a
 * change.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Assets.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "samples/Sample.h"
#include "support/EngineTest.h"

namespace {

/// On the default screen, an interface unit is half a pixel.
class CanvasTest : public EngineTest {
protected:
    // The centre of the default screen in pixels, where a box without a position lies.
    static constexpr Vec2 Middle{270, 480};

    GameObject& Box(GameObject& parent, Vec2 size, Vec2 position = {}) {
        return RectTransform::Create(parent, "Box", size).SetAnchoredPosition(position).Owner();
    }

    Image& Flat(GameObject& object, Color color) {
        return object.Add<Image>([&](Image& image) { image.color = color; });
    }

    // All counting buttons of a test share one counter, so a test with several of them must tell
    // the clicks apart by order.
    Button& CountingButton(GameObject& object) {
        Button& button = object.Add<Button>();
        button.OnClick.Add(owner, [this] { ++clicks; });
        return button;
    }

    Text& Label(GameObject& object, std::string text, float fontSize) {
        Text& label = object.Add<Text>();
        label.SetText(std::move(text));
        label.fontSize = fontSize;
        return label;
    }

    Camera& BlackCamera() {
        Camera& camera = GameObject::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
        camera.backgroundColor = Color::Black;
        return camera;
    }

    GameObject& root = Canvas::AddScreen(GameObject::Create("Canvas")).Owner();
    int clicks = 0;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(CanvasTest, AnchorsFollowTheScreenAndKeepAMoveMadeInTheWorld) {
    RectTransform& area = RectTransform::Create(root, "Area").Stretch(Insets::All(20));
    RectTransform& corner = RectTransform::Create(area.Owner(), "Corner", {100, 100}).Pin(anchor::TopRight, {-10, -10});
    // The area's top right is at (1060, 1900) units after the inset of 20. Ten less on both axes
    // gives (1050, 1890), which is (525, 945) in pixels.
    ExpectNear(EventSystem::ScreenRect(corner.Owner())->max, {525, 945});

    corner.Owner().SetPosition(Canvas::ScreenToSpace({500, 900}));
    // Pixel (500, 900) is unit (1000, 1800), which lies 60 and 100 short of the area's corner. The
    // move in the world has to be turned into this offset, or the next layout would undo it.
    ExpectNear(corner.AnchoredPosition(), {-60, -100});

    // The canvas never gets smaller than 1080 by 1920 units: a taller screen adds height and a
    // wider one adds width. For 768 by 1024 the height sets the scale, so the width becomes 768 *
    // 1920 / 1024 = 1440.
    for (auto [screen, units] : {std::pair<Vec2, Vec2>{{540, 1260}, {1080, 2520}}, {{768, 1024}, {1440, 1920}}}) {
        Screen::SetSize(int(screen.x), int(screen.y));
        RunFrames();
        ExpectNear(area.Size(), units - 40.f);
        // The margins are the inset of 20 plus the offsets of 60 and 100, converted from units to
        // pixels.
        ExpectNear(EventSystem::ScreenRect(corner.Owner())->max, screen - Vec2(80, 120) * screen / units);
    }
}

TEST_F(CanvasTest, GroupsAndCoversDecideWhetherATapClicks) {
    CanvasGroup& group = Box(root, {}).Add<CanvasGroup>();
    Button& button = CountingButton(Box(group.Owner(), {200, 200}));
    CanvasGroup& cover = Box(root, {1080, 1920}).Add<HitArea>().Owner().Add<CanvasGroup>();
    // Taps and reports whether exactly one click came, then resets the counter for the next call.
    // It also checks that TouchPoint foretells the outcome of a real tap.
    auto tapClicks = [&] {
        const bool reachable = EventSystem::TouchPoint(button.Owner()).has_value();
        Tap(Middle);
        EXPECT_EQ(reachable, clicks == 1);
        return std::exchange(clicks, 0) == 1;
    };

    cover.alpha = 0;
    EXPECT_FALSE(tapClicks()) << "a transparent group still blocks";
    cover.blocksRaycasts = false;
    EXPECT_TRUE(tapClicks());
    group.interactable = false;
    EXPECT_FALSE(tapClicks());
    // A group that is not interactable still takes the hit. The button is found but does not
    // click, and nothing beneath it would receive the tap.
    EXPECT_EQ(EventSystem::Raycast(Middle), &button.Owner());
    group.interactable = true;
    group.Owner().SetLocalScale(0);
    EXPECT_FALSE(tapClicks());

    group.Owner().SetLocalScale(1);
    // The button reaches 50 pixels from the middle, so a finger that lifts 200 pixels away must
    // not count as a click.
    Drag(Middle, Middle + Vec2(200, 0));
    EXPECT_EQ(clicks, 0) << "the finger left the button";
}

TEST_F(CanvasTest, WorldCanvasIsHitThroughTheCameraAndUnderTheScreenCanvas) {
    Camera& camera = BlackCamera();
    camera.Owner().SetPosition({0, 10, -5}).LookAt({});
    // Turning the canvas by 90 degrees lays it on the ground, with its y axis along the world's z.
    // At 100 units to one world unit, the button at (150, 200) is found at (1.5, 0, 2).
    GameObject& floor = Canvas::AddWorld(GameObject::Create("Floor").SetLocalEuler({90, 0, 0}), {600, 600}).Owner();
    GameObject& button = CountingButton(Box(floor, {100, 100}, {150, 200})).Owner();
    const Vec2 pixel = camera.WorldToScreenPoint({1.5f, 0, 2});

    ExpectNear(*EventSystem::TouchPoint(button), pixel, 2);
    Tap(pixel);
    // The camera looks at the origin, so the middle of the screen hits the floor beside the button
    // and adds no click.
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    // A hit area on the screen canvas lies over the whole world canvas, so the same pixel no
    // longer reaches the button.
    Box(root, {1080, 1920}).Add<HitArea>();
    Tap(pixel);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ScrollViewTakesDragsFromItsButtonsGlidesAndSpringsBack) {
    ScrollRect& scroll = Box(root, {600, 600}).Add<RectMask>().Owner().Add<ScrollRect>();
    scroll.content = RectTransform::Create(scroll.Owner(), "Content", {600, 2600}).Pin(anchor::Top);
    // The button fills the whole content, so a drag has to begin on it and the scroll view must
    // take the finger over.
    CountingButton(Box(scroll.content->Owner(), {600, 2600}));
    auto y = [&] { return scroll.content->AnchoredPosition().y; };

    Tap(Middle);
    // The view extends 300 units, or 150 pixels, from the middle. The button continues there, but
    // the mask cuts off touches as well as drawing.
    Tap(Middle - Vec2(0, 200));
    EXPECT_EQ(clicks, 1) << "the second tap fell outside the mask";

    Drag(Middle, Middle + Vec2(0, 120));
    const float released = y();
    RunSeconds(0.3);
    EXPECT_EQ(clicks, 1);
    // The finger moves 120 pixels, or 240 units. The content must follow for more than 150 of them
    // and glide at least 20 further after the release.
    EXPECT_GT(released, 150);
    EXPECT_GT(y(), released + 20);

    scroll.inertia = false;
    const float stopped = y();
    RunSeconds(0.3);
    EXPECT_EQ(y(), stopped);

    // Content of 2600 in a view of 600 can scroll from 0 to 2000. From beyond either end it must
    // spring back to that end, even with inertia off.
    for (auto [beyond, end] : {std::pair{-300.f, 0.f}, {2400.f, 2000.f}}) {
        scroll.content->SetAnchoredY(beyond);
        RunSeconds(1);
        EXPECT_NEAR(y(), end, 0.01f);
    }
}

TEST_F(CanvasTest, SliderFollowsTheFinger) {
    Slider& slider = Box(root, {800, 100}).Add<Slider>();
    slider.handle = RectTransform::Create(slider.Owner(), "Handle", {50, 50});
    float reported = -1;
    slider.OnValueChanged.Add(owner, [&](float value) { reported = value; });

    Tap(Middle + Vec2(100, 0));
    // The finger is 100 pixels, or 200 units, right of the centre: (400 + 200) / 800 = 0.75.
    EXPECT_NEAR(reported, 0.75f, 1e-3f);
    ExpectNear(EventSystem::ScreenRect(slider.handle->Owner())->Center(), Middle + Vec2(100, 0));
    // The finger ends outside the slider on both axes. The drag still counts, and the value is
    // held at 0.
    Drag(Middle, {5, 100});
    EXPECT_EQ(reported, 0);
}

TEST_F(CanvasTest, StackClosesTheGapOfAnInactiveItem) {
    StackLayout& column = Box(root, {300, 0}).Add<StackLayout>();
    column.vertical = column.fitToContent = true;
    column.spacing = 10;
    column.padding = Insets::All(5);
    Box(column.Owner(), {100, 100});
    Box(column.Owner(), {100, 500}).SetActive(false);
    GameObject& last = Box(column.Owner(), {200, 40});
    RunFrames();
    // The height is 5 + 100 + 10 + 40 + 5 = 160. Neither the inactive box nor a second spacing is
    // counted, and the width stays as given.
    ExpectNear(column.GetComponent<RectTransform>()->Size(), {300, 160});
    // Positions count from the column's centre, whose top is at 80. The last box starts at 80 - 5
    // - 100 - 10 = -35, so its middle is at -55.
    ExpectNear(last.LocalPosition(), {0, -55});
}

TEST_F(CanvasTest, KnownTagsVanishAndAllElseIsShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"to <color=#00FF00>Lvl 2</color>", "to Lvl 2"},
        {"12<size=80%><color=white>lbs", "12lbs"},
        {"<sprite=0> 5</color>", " 5"},
        {"a < b <b> <color=#12> <size=x> <sprite=99> <", "a < b <b> <color=#12> <size=x> <sprite=99> <"},
    };
    // Tags that are unknown, malformed or name a missing sprite stay visible as text, and a known
    // tag needs no closing partner to vanish.
    for (auto [markup, plain] : cases) EXPECT_EQ(Label(Box(root, {}), markup, 40).PlainText(), plain);

    const std::vector<TextQuad> quads =
        Label(Box(root, {}), "<sprite=0>H<color=#FF000080><size=50%>H</size></color>€\xE2", 40).Quads();
    // One quad for the sprite, two for the letters, one for the euro sign, and one for the final
    // byte, which begins a UTF-8 character that never ends and must not be read past.
    ASSERT_EQ(quads.size(), 5u);
    auto height = [](const TextQuad& quad) { return quad.corners[1].position.y - quad.corners[0].position.y; };
    EXPECT_EQ(quads[0].sprite, Sprite::Get("ui/coin"));
    EXPECT_NEAR(height(quads[2]), height(quads[1]) / 2, 1e-3f);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128 of 255. After the
    // closing tag the next glyph has no colour of its own.
    EXPECT_EQ(quads[2].corners[0].color, Color::Hex(0xFF0000, 128.f / 255));
    EXPECT_FALSE(quads[3].hasOwnColor);
    EXPECT_THROW(Sprite::Get("ui/nothing"), AssetError);
}

TEST_F(CanvasTest, TextWrapsAndShrinksIntoItsRectangle) {
    Text& label = Label(Box(root, {300, 120}), "A rather long sentence that cannot fit on one line", 80);
    const Vec2 oneLine = label.DrawnRect().Size();
    // Without wrapping, the text shrinks until its single line just fits the width.
    EXPECT_NEAR(oneLine.x, 300, 0.01f);

    label.wrap = true;
    const Vec2 wrapped = label.DrawnRect().Size();
    EXPECT_LE(wrapped.x, 300.01f);
    EXPECT_LE(wrapped.y, 120.01f);
    // Wrapping allows larger glyphs on several lines, so the block must be more than four times as
    // high as the single line. The preferred height ignores the shrinking and exceeds the box.
    EXPECT_GT(wrapped.y, 4 * oneLine.y);
    EXPECT_GT(label.PreferredSize().y, 120);
}

TEST_F(CanvasTest, DrawsOrderAlphaMasksFillsAndGlyphs) {
    BlackCamera();
    Flat(Box(root, {200, 200}, {-300, 600}), Color::Red);
    // The blue box overlaps the right half of the red one and is drawn later at half alpha, so the
    // shared part turns into an even mix of both.
    Flat(Box(root, {200, 200}, {-200, 600}), Color::Blue).Owner().Add<CanvasGroup>().alpha = 0.5f;
    RectMask& mask = Box(root, {200, 200}, {300, 600}).Add<RectMask>();
    // A radius of half the side makes the mask a circle. The spot at (390, 690) is inside the
    // square but about 127 units from its centre, so it must be black.
    mask.cornerRadius = 100;
    Flat(Box(mask.Owner(), {400, 400}), Color::Green);
    Image& dial = Flat(Box(root, {200, 200}, {0, -600}), Color::White);
    dial.fillMethod = FillMethod::Clockwise;
    // Three quarters clockwise from the top leave the upper left quarter empty, which is the spot
    // at (-50, -550).
    dial.fillAmount = 0.75f;
    Text& letter = Label(Box(root, {}), "I", 600);
    letter.outlineColor = Color::Red;
    letter.outlineWidth = 0.1f;
    RunFrames();

    const Texture shot = picture::Take();
    const std::pair<Vec2, Color> spots[] = {
        {{-350, 600}, Color::Red},  {{-250, 600}, {0.5f, 0, 0.5f}}, {{300, 600}, Color::Green},  {{390, 690}, Color::Black},
        {{450, 600}, Color::Black}, {{50, -550}, Color::White},     {{-50, -650}, Color::White}, {{-50, -550}, Color::Black},
        {{0, 0}, Color::White},     {{80, 0}, Color::Red},          {{140, 0}, Color::Black},
    };
    for (auto [spot, expected] : spots) {
        // Spots are in units from the middle of the screen, so they are halved to get pixels. The
        // tolerance leaves room for smoothed edges and blending.
        const Color seen = shot.Pixel(int(Middle.x + spot.x / 2), int(Middle.y + spot.y / 2));
        EXPECT_LT(Length(Vec3(seen.ToVec4() - expected.ToVec4())), 0.3f) << spot.x << ", " << spot.y;
    }
}

TEST_F(CanvasTest, WorldLabelsShareOneDrawCall) {
    BlackCamera();
    const int empty = picture::DrawFrame().drawCalls;
    // Plain text and text with a sprite alternate at different depths, so neither the icon nor the
    // distance may split the batch.
    for (int i = 0; i < 40; ++i) Label(GameObject::Create("Label").SetPosition({0, 0, i}), i % 2 ? "<sprite=0>12" : "+3", 1);
    RunFrames();
    EXPECT_EQ(picture::DrawFrame().drawCalls, empty + 1);
}

TEST_F(CanvasTest, SampleWorksOnEveryScreenShape) {
    Sample::Load("canvas");
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(768, 1024)}) {
        Screen::SetSize(int(size.x), int(size.y));
        RunFrames(3);
        // Objects are looked up anew for each screen shape, after three frames have let the layout
        // settle.
        GameObject& canvas = FindComponents<Canvas>().back()->Owner();
        const Image& dial = *canvas.Find("ring")->GetComponent<Image>();
        const float before = dial.fillAmount;
        Tap(EventSystem::TouchPoint(*canvas.Find("Less")).value());
        EXPECT_LT(dial.fillAmount, before);
        // A locked button offers no touch point, whereas the one for Less must have one, or
        // value() would throw.
        EXPECT_FALSE(EventSystem::TouchPoint(*canvas.Find("Locked")));
        EXPECT_LT(picture::DrawFrame().drawCalls, 15);
    }
}

}  // namespace
