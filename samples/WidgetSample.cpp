/*
 * Shows the interface widgets with one button to drive them. A press runs AddScore, which moves
 * the score on, stores it in ScoreManager and announces it through the static UpdateBar functions
 * of the bar types, so the button needs no references to the bars. The builder functions create
 * the widgets and connect their labels, fills and icons by hand. Once the column is complete, the
 * elements in it are activated in one pass.
 */
#include "content/interface/Screens.h"
#include "platform/render/Texture.h"
#include "samples/Sample.h"
#include "ui/hud/ScoreManager.h"
#include "ui/hud/ScoreUpdater.h"
#include "ui/texts/PerfectText.h"
#include "ui/widgets/UiElementBar.h"
#include "ui/widgets/UiFlexableGrid.h"
#include "ui/widgets/UiSimpleAnimations.h"
#include "ui/widgets/UiStarBar.h"
#include "ui/widgets/UiTextureScroller.h"

namespace {

using namespace content::kit;

// The limit of every bar here, and the score after which the next press starts again at 0.
constexpr int TopScore = 60;
constexpr int ScoreStep = 10;

void AddStripes(GameObject& root) {
    RawImage& stripes = Node(root, "Stripes").Add<RawImage>();
    // Along an edge of the texture u + v changes by a whole number, which Repeat drops, so the
    // diagonal stripes continue without a seam when the texture is tiled 4 by 7 below.
    stripes.texture =
        Texture::Generate(64, 64, [](Vec2 uv) { return Color::Hex(Repeat(uv.x + uv.y, 1) < 0.5f ? 0x7B4FE0 : 0x8E5CF7); });
    stripes.uvRect = {{0, 0}, {4, 7}};
    stripes.Owner().Add<UiTextureScroller>().rawImage = stripes;
}

// Builds any bar type that has these fields, which are matched by name when the template is
// instantiated. The caller sets what is special to its type on the returned bar.
template <class T> T& AddBar(GameObject& column, Color color) {
    T& bar = Node(column, "Bar", Sized(760, 80)).Add<T>();
    bar.MaxLimit = TopScore;
    bar.fill = Bar(bar.Owner(), Fill(), color);
    bar.stackText = Label(bar.Owner(), "", Fill(), 50);
    bar.icon = Picture(bar.Owner(), "ui/tentacle", Pin(anchor::Left, {-60, 0}, {120, 120})).Owner();
    bar.useText = bar.useIcon = bar.useIconAnimation = true;
    // Only types with a canvasGroup field get one; for the others this statement is dropped at
    // compile time. The extra word "template" is needed because the type of bar depends on T.
    if constexpr (requires { bar.canvasGroup; }) bar.canvasGroup = bar.Owner().template Add<CanvasGroup>();
    // Comes last, so that the reset finds the limit, the fill, the text and the icon in place.
    bar.ResetBar();
    return bar;
}

UiStarBar& AddStarBar(GameObject& column) {
    UiStarBar& bar = Row(column, "Stars", Sized(760, 120), 10).Add<UiStarBar>();
    bar.MaxLimit = TopScore;
    for (int i = 0; i < 3; ++i) {
        UiStarBarPart& part = Node(bar.Owner(), "Part", Sized(250, 120)).Add<UiStarBarPart>();
        // The empty and the lit star share this place, so showing one in place of the other looks
        // like a star lighting up.
        const Place star = Pin(anchor::Right, {}, {110, 110});
        part.fill = Bar(part.Owner(), Pin(anchor::Left, {}, {170, 50}), palette::Money);
        part.iconOff = Picture(part.Owner(), "ui/star_empty", star).Owner();
        part.iconOn = Picture(part.Owner(), "ui/star", star).Owner();
        // The parts are added from left to right, the order in which the row shows them.
        bar.starParts.push_back(part);
    }
    return bar;
}

void AddIdleIcons(GameObject& column) {
    UiFlexableGrid& grid = Node(column, "Icons", Sized(760, 160)).Add<UiFlexableGrid>();
    grid.fitType = UiFlexableGrid::FitType::FixedRows;
    grid.fitX = grid.fitY = true;
    // The first entry spells out std::pair so that the type of the list can be deduced; the others
    // follow it.
    for (auto [icon, type] : {std::pair{"ui/gear", UiSimpleAnimations::Rotate360},
                              {"ui/gift", UiSimpleAnimations::RotateShake},
                              {"ui/gem", UiSimpleAnimations::ScalePunch}})
        Picture(grid.Owner(), icon, {}).Owner().Add<UiSimpleAnimations>().type = type;
}

void AddScore() {
    // The remainder is by 70, not 60, so that the full score is reached: 50 goes to 60, and 60
    // goes to 70 % 70 = 0.
    const int score = (ScoreManager::Score() + ScoreStep) % (TopScore + ScoreStep);
    // Stored before the announcements, so that code reading the score during them gets the new
    // value.
    ScoreManager::SetScore(score);
    for (auto announce : {UiBarDemo::UpdateBar, UiStackBar::UpdateBar, UiWarBar::UpdateBar, UiStarBar::UpdateBar})
        announce(float(score));
    // The wrap to 0 ends a run, so the praise starts over and no banner is asked for.
    if (score == 0)
        PerfectText::ResetIncrement();
    else
        PerfectText::ShowIncremental();
}

const Sample widgets("widgets", "Bars, a score, the praise banner and idle motions, driven by one button", [](Scene& scene) {
    AddSampleCamera(scene, {0, 6, -12}, {0, 0, 0});
    scene.CreateObject("Score").Add<ScoreManager>();
    GameObject& root = Canvas::AddScreen(scene.CreateObject("Canvas")).Owner();
    AddStripes(root);

    GameObject& column = Column(root, "Widgets", Fill(), 70);
    ScoreUpdater& score = Node(column, "Score", Sized(760, 120)).Add<ScoreUpdater>();
    score.scoreText = Label(score.Owner(), "", Fill(), 110);
    score.addScoreTitle = score.animate = score.useScaleAnimation = true;
    AddBar<UiBarDemo>(column, palette::Go).showMaxLimit = true;
    AddBar<UiStackBar>(column, palette::Ad).showRatio = true;
    AddBar<UiWarBar>(column, palette::Warning);
    AddStarBar(column);
    AddIdleIcons(column);
    TextButton(column, "Score", Sized(460, 150), Tone::Green, "SCORE", "ui/plus").OnClick(AddScore);
    content::AddPraiseBanner(Node(root, "Top", At(0, 450)));
    // Runs after the whole column is built, since an element added later would be missed. The
    // praise banner hangs from the root, outside this search.
    for (Ref<UiElement> element : column.GetComponentsInChildren<UiElement>()) element->Activate();
});

}  // namespace
