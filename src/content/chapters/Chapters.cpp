/*
 * Builds the chapter map, the menu button that opens it and one end-road reward per chapter, all
 * from a single tuning file. ReadChapters turns the file into records and reports bad entries.
 * AddChapters fills the map list and the reward list in the same loop, so an index means the same
 * chapter in both, and then hands the map list over to the map screen.
 */
#include "content/chapters/Chapters.h"

#include "content/ui/InterfaceLayers.h"
#include "content/ui/Kit.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/DataFile.h"
#include "player/LimbTypes.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/map/UiMapManager.h"
#include "ui/map/UiMapOpenButton.h"
#include "ui/panels/UiPanelLevelComplete.h"
#include "ui/rewards/UiPopupEndLevelReach.h"

namespace content {
namespace {

using namespace kit;

constexpr float IconSize = 330;
constexpr float TrackWidth = 240;
constexpr Color LockedShade = Color::Hex(0x4B4775);

Image& Sky(GameObject& parent) {
    Image& sky = Picture(parent, "map/space", Fill());
    // The sky stretches to fill any screen shape instead of keeping its proportions.
    sky.preserveAspect = false;
    return sky;
}

/// An arc from this tile's side to the next one's: dots, over a ribbon that fills.
Image& AddTrack(GameObject& tile, float side) {
    // `side` is -1 or 1 and puts the arc's centre 250 units left or right of the tile, halfway up
    // to the next one.
    Image& track = Picture(tile, "map/track", At(side * (TrackWidth / 2 + 130), UiMapManager::TileSpacing / 2, TrackWidth, 540));
    track.fillMethod = FillMethod::BottomToTop;
    // One picture serves both sides: a scale of -1 mirrors it. The dots are its child, so they
    // flip with it.
    track.Owner().SetLocalScale({side, 1, 1});
    Picture(track.Owner(), "map/track_dots", Fill());
    return track;
}

void BuildTile(GameObject& root) {
    root.Add<RectTransform>().SetAnchor(anchor::Bottom).SetSize(Vec2(IconSize));
    UiMap& tile = root.Add<UiMap>();
    tile.trackImageLeft = AddTrack(root, -1);
    tile.trackImageRight = AddTrack(root, 1);

    const ButtonParts button = PictureButton(root, "Chapter", Fill(), "map/city").OnClick(&tile, &UiMap::OnButtonClick);
    tile.button = button.button;
    tile.bgOff = button.image;
    tile.bgOff->color = LockedShade;
    // The lock goes in before the lit picture, which is therefore drawn in front of it. Keep this
    // order, so that showing `bgOn` also covers the lock.
    Picture(button.face, "ui/lock", At(0, 0, 130, 130));
    tile.bgOn = Picture(button.face, "map/city", Fill());
    tile.touchPoint = Node(root, "TouchPoint", At(30, -20));

    // Both heads share one place, centred on the tile's top edge, so switching between them
    // doesn't shift the text.
    const Place head = At(0, IconSize / 2, 330, 92);
    tile.headOff = Card(button.face, head, LockedShade);
    tile.headOn = Card(button.face, head, palette::Offer);
    tile.headTexts = {Label(button.face, "", At(0, IconSize / 2 + 8, 290, 70), 54)};
    // The label hangs from a node of its own near the tile's lower edge: the node is at y -153 and
    // the text 60 below that.
    tile.mapNameText = Label(Node(button.face, "Name", At(0, 12 - IconSize / 2)), "", At(0, -60, 460, 90), 66);
    tile.doneImage = Picture(Node(button.face, "Stamp", At(135, 55)), "map/done", At(70, 110, 150, 150));
}

void AddMap(InterfaceLayers& layers, std::vector<UiMapData> chapters) {
    CanvasGroup& screen = Group(layers.map, "ChapterMap", Fill(), false);
    UiMapManager& map = screen.Owner().Add<UiMapManager>();
    map.cg = screen;
    map.uiMapDatas = std::move(chapters);
    map.mapTemplate = {"Tile", BuildTile};
    // The sky takes the presses that miss a tile, so they don't reach the menu behind the map.
    Sky(screen.Owner()).raycastTarget = true;

    GameObject& safe = SafeArea(screen.Owner());
    map.scrollRect = ScrollView(safe, "Chapters", Fill({.top = 120}));
    // Anchors and pivot at the bottom make the content grow upwards, in step with tiles that are
    // anchored to the bottom and tracks that climb.
    map.contentPanel = map.scrollRect->content->SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    Ribbon(safe, "Invasion Map", Pin(anchor::Top, {0, -30}, {720, 170}));
    CloseButton(safe, Pin(anchor::TopRight, {-30, -44}, {116, 116})).OnClick(&map, &UiMapManager::Close);
    // The mask is added last so that it covers the whole screen, buttons included. It starts
    // switched off.
    map.maskImage = Backdrop(screen.Owner());
    map.maskImage->Owner().SetActive(false);

    const ButtonParts open = PictureButton(layers.menuLeftColumn, "MapButton", Sized(140, 140), "map/button", "MAP");
    // Index 0 puts this button at the head of its column, whatever was added there earlier.
    open.OnClick(&map, &UiMapManager::Open).Owner().SetSiblingIndex(0);
    UiMapOpenButton& widget = open.Owner().Add<UiMapOpenButton>();
    // The button may already carry a group, and a second one on the same object would be a rival
    // to it.
    widget.cg = open.Owner().GetOrAdd<CanvasGroup>();
    layers.menuButtons.uiElements.push_back(widget);
}

// Holds references to parts the scene owns, so it's meant for use while a reward is being built
// and not for keeping.
struct Prize {
    Image& picture;
    Text& amount;
};

Prize AddPrize(GameObject& panel, float x, std::string_view picture, std::string amount) {
    GameObject& card = Card(panel, At(x, -250, 290, 350)).Owner();
    return {Picture(card, picture, At(0, 48, 200, 200)), InkLabel(card, std::move(amount), At(0, -102, 250, 80), 66)};
}

UiPopupEndLevelReach& AddReward(GameObject& layer, const UiMapData& chapter, std::string_view horizon, int money) {
    GameObject& root = Node(layer, "EndRoadReward").SetActive(false);
    UiPopupEndLevelReach& reward = root.Add<UiPopupEndLevelReach>();
    reward.moneyCount = money;
    // The sky sits on the root, outside the panel's group, so fading the panel leaves the
    // background as it is.
    reward.ufoBackgroundImage = Sky(root);
    reward.cg = Group(root, "Panel", Fill(), false);

    GameObject& panel = reward.cg->Owner();
    Horizon(panel, horizon);
    Spin(Rays(panel, At(0, 270, 1300, 1300), Color::Hex(0x5CF2E0, 0.35f)).Owner());
    Picture(panel, "map/beam", At(0, 370, 520, 400));
    // The chapter's own picture replaces the city, which only serves to create the image.
    Picture(panel, "map/city", At(0, 270, 290, 290)).sprite = chapter.MapIconSpriteOn;
    Pulse(Picture(panel, "map/saucer", At(0, 590, 560, 300)).Owner(), 1.04f);
    Ribbon(panel, chapter.MapName + " conquered!", At(0, 20, 940, 170), Tone::Gold);

    const Prize limb = AddPrize(panel, -320, "gates/arm1", "");
    reward.limbImage = limb.picture;
    reward.limbLevelText = limb.amount;
    // Sprites go in by rising level from 1, so the one for level n is at index n - 1.
    for (int level = 1; level <= MaxLimbLevel; ++level)
        reward.limbSprites.push_back(Sprite::Get(fmt::format("gates/arm{}", level)));
    reward.moneyCountText = AddPrize(panel, 0, "ui/coins", "").amount;
    // Nothing keeps this prize, because its picture and text are the same for every chapter.
    AddPrize(panel, 320, "merge/add_slot", "+1 Slot");
    Glint(TextButton(panel, "ClaimReward", At(0, -560, 500, 160), Tone::Green, "CLAIM")
              .OnClick(&reward, &UiPopupEndLevelReach::OnClaimButtonClick));
    return reward;
}

struct Chapter {
    UiMapData map;
    std::string horizon;
    int money = 0;
};

/// The reward for reaching a chapter's UFO.
constexpr FieldRange Ranges[] = {{"money", 0, 1e9f}};

std::vector<Chapter> ReadChapters() {
    std::vector<Chapter> chapters;
    for (const DataValue& data : DataValue::Load("tuning/Chapters.json")["chapters"].Items(1)) {
        const SpritePtr picture = Sprite::Find("map/" + data["picture"].Text());
        const std::string horizon = "map/" + data["picture"].Text() + "_horizon";
        // Each picture name needs two sprites: "city" asks for map/city and map/city_horizon.
        // Checking both here ties the error to the entry in the file, before any interface is
        // built.
        if (!picture || !Sprite::Find(horizon)) data["picture"].Fail("there is no such picture");
        // The map data takes the same sprite twice; the tile tells locked from unlocked by its
        // shade and lock. The range keeps the money well inside a 32-bit integer.
        chapters.push_back({{data["name"].Text(), picture, picture}, horizon, data.Int("money", Ranges)});
    }
    return chapters;
}

}  // namespace

// The records are thrown away: reading them is the whole check.
void CheckChapters() { ReadChapters(); }

void AddChapters(InterfaceLayers& layers) {
    std::vector<UiMapData> maps;
    for (const Chapter& chapter : ReadChapters()) {
        maps.push_back(chapter.map);
        // Rewards are added in file order, so reordering the file moves map tiles and rewards
        // together.
        layers.levelComplete.endLevelReachPopups.push_back(
            AddReward(layers.levelEndRewards, chapter.map, chapter.horizon, chapter.money));
    }
    AddMap(layers, std::move(maps));
}

}  // namespace content
