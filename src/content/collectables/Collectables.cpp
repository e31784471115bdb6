/*
 * Builds the alien collection: a scrolling gallery, the menu button that opens it and the popup
 * for a newly won alien. The entries come from a tuning file, and reading them also checks them,
 * which is why the check function simply reads and drops the result. Tiles and their limbs are
 * handed to the gallery as templates, so this code lays out one of each and the manager fills in
 * the data.
 */
#include "content/collectables/Collectables.h"

#include "content/ui/InterfaceLayers.h"
#include "content/ui/PopupFrame.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/DataFile.h"
#include "ui/collectables/UiCollectable.h"
#include "ui/collectables/UiCollectableManager.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/popups/UiPopUpCollectable.h"
#include "ui/shop/UiShopScrollPanel.h"

namespace content {
namespace {

using namespace kit;

constexpr Color Wall = Color::Hex(0x27B3B0), Beam = Color::Hex(0x14707F);
constexpr Color Sunny = Color::Hex(0xFFE7A3), Slate = Color::Hex(0xB9BDD6);
// Two columns of 480, the gap between them and the padding on both sides come to 1050 units
// across. Check that sum against the screen width before widening a tile.
constexpr Vec2 TileSize{480, 680};
constexpr float Gap = 30, HeadHeight = 230;
// Three limbs of 130 with gaps of 8 take 406 of the tile's 480 units. A fourth would need 544 and
// run over the edge.
constexpr size_t MaxLimbKinds = 3;
/// Limbs of one kind that a collectable grants.
constexpr FieldRange Ranges[] = {{"amount", 1, 20}};

std::vector<std::shared_ptr<const CollectableData>> ReadCollectables() {
    std::vector<std::shared_ptr<const CollectableData>> collectables;
    DataValue file = DataValue::Load("tuning/Collectables.json");
    for (const DataValue& entry : file["collectables"].Items()) {
        CollectableData data{entry["name"].Text(), Sprite::Get(entry["picture"].Text())};
        // The level is held to 1 up to MaxLimbLevel before the cast, so no number without a
        // matching limb sprite gets into the data.
        for (const DataValue& limb : entry["limbs"].Items())
            data.CollectableLimbDatas.push_back({LimbTypes(limb["level"].Int(1, MaxLimbLevel)), limb.Int("amount", Ranges)});
        // This counts entries, not limbs: three kinds of twenty limbs each pass, while four kinds
        // of one limb fail.
        if (data.CollectableLimbDatas.size() > MaxLimbKinds) entry["limbs"].Fail("a tile has room for three kinds of limb");
        // Each record is moved into a shared, read-only object, so its holders can't change it for
        // one another.
        collectables.push_back(std::make_shared<CollectableData>(std::move(data)));
    }
    return collectables;
}

void BuildLimb(GameObject& root) {
    root.Add<RectTransform>().SetSize({130, 170});
    auto& limb = root.Add<UiCollectableLimb>();
    limb.limbText = InkLabel(root, "", Fill(), 74);
    limb.limbText->lineSpacing = 1;
    // The order matters: the sprite for level 1 must be at index 0.
    for (int level = 1; level <= MaxLimbLevel; ++level)
        limb.limbSprites.push_back(Sprite::Get(fmt::format("gates/arm{}", level)));
}

void BuildTile(GameObject& root) {
    root.Add<RectTransform>().SetSize(TileSize);
    auto& tile = root.Add<UiCollectable>();
    GameObject& card = Card(root, Fill()).Owner();
    // The unlocked and locked windows use the same two places, so the silhouette lies exactly
    // where the portrait will appear.
    const Place window = Strip(1, -26, 380, 26), portrait = Fill(Insets::All(12));

    GameObject& unlocked = Patch(card, window, Sunny).Owner();
    Rays(unlocked, At(0, 0, 380, 380), Color::White.WithAlpha(0.8f));
    tile.alienImage = Picture(unlocked, "ui/alien", portrait);
    // Everything that belongs to one state hangs under a single object, so the tile can switch a
    // whole state through these lists.
    tile.unlockedParts = {unlocked};

    GameObject& locked = Patch(card, window, Slate).Owner();
    tile.silhouetteImage = Picture(locked, "ui/alien", portrait, Color::Hex(0x605C8C));
    Picture(locked, "ui/lock", Pin(anchor::BottomRight, {-12, 12}, {110, 110}));
    tile.lockedParts = {locked};

    tile.alienText = InkLabel(card, "", Strip(1, -412, 76, 26), 68);
    // The row starts empty; limbs are built into it from the template. Its height of 170 equals
    // that of a limb.
    tile.limbParent = Row(card, "Limbs", Strip(0, 26, 170, 26), 8);
    tile.limbTemplate = {"Limb", BuildLimb};
}

UiCollectableManager& AddGallery(GameObject& layer) {
    CanvasGroup& screen = Group(layer, "Gallery", Fill(), false);
    auto& gallery = screen.Owner().Add<UiCollectableManager>();
    gallery.cg = screen;
    gallery.collectableDatas = ReadCollectables();
    gallery.tileTemplate = {"Tile", BuildTile};
    Backdrop(screen.Owner()).color = Wall;

    GameObject& area = SafeArea(screen.Owner());
    ScrollRect& view = ScrollView(area, "Tiles", Fill({.top = HeadHeight}));
    gallery.scrollPanel = view.Owner().Add<UiShopScrollPanel>();
    gallery.scrollPanel->scrollRect = view;
    gallery.scrollPanel->rectTransform = view.content;

    // The grid starts with no height and takes it from its tiles through `fitToContent`. With its
    // pivot at the top, it grows downwards as rows are added.
    GameObject& grid = Node(view.content->Owner(), "Grid", Strip(1, 0, 0));
    RectOf(grid).SetPivot(anchor::Top);
    auto& layout = grid.Add<GridLayout>();
    layout.columns = 2;
    layout.cellSize = TileSize;
    layout.spacing = Vec2(Gap);
    layout.padding = Insets::All(Gap);
    layout.fitToContent = true;
    gallery.collectableParent = grid;
    // The grid is also the size parent, since its height is the one that follows the number of
    // tiles.
    gallery.sizeParent = RectOf(grid);

    // The head reaches up under a notch.
    constexpr float Overhang = 300;
    // The strip starts 300 above the area and is 530 tall, so its lower edge still falls at 230,
    // where the tiles begin. It's added after the scroll view to lie in front of it, and before
    // the close button and title so as not to cover them.
    Patch(area, Strip(1, Overhang, HeadHeight + Overhang, -60), Beam).raycastTarget = true;
    CloseButton(area, Pin(anchor::TopLeft, {36, -50}, {130, 130})).OnClick(&gallery, &UiCollectableManager::Close);
    Label(area, "COLLECTION", Pin(anchor::Top, {0, -44}, {680, 140}), 112);
    return gallery;
}

void AddOpenButton(InterfaceLayers& layers, UiCollectableManager& gallery) {
    CanvasGroup& group = Group(layers.menuLeftColumn, "CollectionButton", Sized(140, 140), false);
    PictureButton(group.Owner(), "Collection", Fill(), "collectables/album", "ALIENS")
        .OnClick(&gallery, &UiCollectableManager::Open);
    // The group sits on the outer object, so fading it takes the picture and its caption along.
    auto& button = group.Owner().Add<UiCollectableOpenButton>();
    button.cg = group;
    layers.menuButtons.uiElements.push_back(button);
}

void AddUnlockPopup(GameObject& layer) {
    auto& popup = AddPopup<UiPopUpCollectable>(layer, "CollectablePopup", PopupPanelType::Collectable);
    PopupFrame frame = AddPopupFrame(popup, "NEW ALIEN!", {820, 1060});
    // The window's contents are placed inside it, so the rays and the portrait follow if it is
    // moved.
    GameObject& window = Patch(frame.card, Strip(1, -130, 540, 50), Sunny).Owner();
    Rays(window, At(0, 0, 540, 540), Color::White.WithAlpha(0.8f));
    popup.alienImage = Picture(window, "ui/alien", Fill(Insets::All(20)));
    popup.alienText = InkLabel(frame.card, "", Strip(1, -690, 120, 50), 100);
    TextButton(frame.card, "Continue", Pin(anchor::Bottom, {0, 66}, {460, 150}), Tone::Green, "NICE!")
        .OnClick(&popup, &UiPopUpCollectable::OnButtonClicked);
}

}  // namespace

void CheckCollectables() { ReadCollectables(); }

void AddCollectables(InterfaceLayers& layers) {
    // The gallery is built first, as an argument, because the button's click needs it to exist.
    AddOpenButton(layers, AddGallery(layers.shop));
    AddUnlockPopup(layers.popups);
}

}  // namespace content
