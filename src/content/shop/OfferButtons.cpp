/*
 * Fills the menu columns and the run column with offer buttons, and builds the status bar with its
 * badges. `AddButton` and `AddBadge` follow one pattern: build the visuals, add the widget to
 * them, and enter it in the list of its holder. The callers then connect what only some widgets
 * have, such as a timer text or a notification badge.
 */
#include "content/shop/ShopParts.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/panels/UiPanelInGame.h"
#include "ui/shop/UiShopButtons.h"
#include "ui/shop/UiShopPanelManager.h"
#include "ui/shop/UiStatusBar.h"

namespace content {
namespace {

using namespace kit;

constexpr float ButtonSize = 140, BadgeHeight = 72;

// Returns the widget with its visual parts, so that the caller can hook up the label or decorate
// the face.
template <class Widget> struct ColumnButton {
    Widget& widget;
    ButtonParts parts;
};

/// A picture with a caption in one of the columns, listed with the group that switches it on and off.
template <class Widget, class Holder>
ColumnButton<Widget> AddButton(Holder& holder, GameObject& column, std::string_view picture, std::string caption) {
    // The object is named after the widget's class.
    ButtonParts parts =
        PictureButton(column, TypeName(typeid(Widget)), Sized(ButtonSize, ButtonSize), picture, std::move(caption));
    Widget& widget = parts.Owner().Add<Widget>();
    // Only widgets that declare a `cg` get a group; for the others this line compiles to nothing.
    // An existing group is reused.
    if constexpr (requires { widget.cg; }) widget.cg = parts.Owner().GetOrAdd<CanvasGroup>();
    // Any holder with a `uiElements` list will do, which lets the menu and the run share this
    // function.
    holder.uiElements.push_back(widget);
    parts.OnClick(&widget, &Widget::OnButtonClick);
    return {widget, parts};
}

void AddAdSticker(const ButtonParts& button) { Picture(button.face, "ui/ad", Pin(anchor::TopRight, {8, 8}, {64, 64})); }

/// A capsule with an icon on its left end.
template <class Badge> Badge& AddBadge(UiStatusBar& bar, std::string_view icon, float width) {
    GameObject& pill = Pill(bar.Owner(), Sized(width, BadgeHeight)).Owner().SetName(TypeName(typeid(Badge)));
    // The icon measures 72 + 8 = 80 units against the pill's 72, so it stands out a little above
    // and below.
    Picture(pill, icon, Pin(anchor::Left, {-4, 0}, {BadgeHeight + 8, BadgeHeight + 8}));
    Badge& badge = pill.Add<Badge>();
    bar.statusElements.push_back(badge);
    return badge;
}

// The left margin of 72 + 6 = 78 keeps the text clear of the icon. A badge 170 wide leaves 170 -
// 78 - 14 = 78 units for it.
Text& AddBadgeText(const UiElement& badge, std::string text) {
    return Label(badge.Owner(), std::move(text), Fill({.left = BadgeHeight + 6, .right = 14}), 42);
}

}  // namespace

void AddOfferButtons(InterfaceLayers& layers, UiShopPanelManager& shop) {
    UiInGameButtonContent& menu = layers.menuButtons;
    GameObject &left = layers.menuLeftColumn, &right = layers.menuRightColumn;

    auto open = AddButton<UiShopOpenButton>(menu, right, "ui/shop", "SHOP");
    open.widget.notificationBadge = AddNotificationBadge(open.parts.face);
    // Moves the shop button to the head of the column, before anything that is already there.
    open.parts.Owner().SetSiblingIndex(0);

    auto special = AddButton<UiShopSpecialOfferButton>(menu, right, "shop/special_offer", "4h 0m");
    // The caption doubles as the timer: the widget gets the label, and "4h 0m" is just its first
    // text.
    special.widget.timerText = special.parts.label;
    shop.specialOfferButton = special.widget;
    shop.noAdsButton = AddButton<UiShopNoAdsButton>(menu, right, "ui/no_ads", "NO ADS").widget;
    AddButton<UiShopMiniAlienBuyButton>(menu, right, "shop/mini_alien_badge", "FRIEND");
    AddButton<UiShopMiniAlienBuyNoAdsButton>(menu, right, "shop/combo_badge", "COMBO");

    AddAdSticker(AddButton<UiOfferFreeLimbButton>(menu, left, "gates/arm4", "FREE").parts);
    auto multiplier = AddButton<UiOfferMoneyMultiplierButton>(menu, left, "shop/multiplier", "x1");
    multiplier.widget.multiplierText = multiplier.parts.label;

    // Belongs to the run's group and column, unlike the buttons above, so it is switched along
    // with the run's elements.
    AddAdSticker(AddButton<UiExtraLegAdButton>(layers.runButtons, layers.runColumn, "ui/tentacle", "+2 ARMS").parts);
}

void AddStatusBar(InterfaceLayers& layers) {
    GameObject& row = Row(layers.hud, "StatusBar", Pin(anchor::Bottom, {0, 12}, {620, BadgeHeight}), 18);
    UiStatusBar& bar = row.Add<UiStatusBar>();
    bar.cg = row.Add<CanvasGroup>();
    // The panel knows the bar twice, by its own field and as one of its listed elements.
    layers.inGame.uiStatusBar = bar;
    layers.inGame.uiElements.push_back(bar);

    // As wide as it is high, so there is room for the icon alone and no text is added.
    AddBadge<UiStatusBarMiniAlien>(bar, "shop/mini_alien_badge", BadgeHeight);
    auto& multiplier = AddBadge<UiStatusBarMoneyMultiplier>(bar, "ui/coins", 180);
    multiplier.txtMultiplier = AddBadgeText(multiplier, "");

    constexpr float Wide = 170, Narrow = 146;
    auto& noAds = AddBadge<UiStatusBarNoAds>(bar, "ui/no_ads", Wide);
    noAds.timerText = AddBadgeText(noAds, "24h");
    // The badge starts at its maximum width; the widget gets its rectangle along with both limits.
    noAds.rectTransform = RectOf(noAds.Owner());
    noAds.maxWidth = Wide;
    noAds.minWidth = Narrow;
}

}  // namespace content
