/*
 * Builds the shop screen: a scrolling column of sections between a fixed head and foot.
 * AddShopScreen sets up the panel manager and its scroll panel first, because AddSection hangs
 * each section on that panel's content and registers it with the manager. The section builders
 * then lay out cards, and Sell turns a card into an element with a buy button and registers it
 * with its section. The free money slot goes to the manager's uiElements instead. The order of the
 * calls is the order of the registered lists.
 */
#include "content/currency/Counters.h"
#include "content/offers/OfferParts.h"
#include "content/shop/ShopParts.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/core/Culture.h"
#include "ui/shop/UiShopElement.h"
#include "ui/shop/UiShopFreeMoney.h"
#include "ui/shop/UiShopPanelManager.h"
#include "ui/shop/UiShopScrollPanel.h"
#include "ui/shop/UiShopSection.h"

namespace content {
namespace {

using namespace kit;
using namespace tint;

constexpr float ShelfWidth = 990, Gap = 24;
constexpr float HeadHeight = 260, FootHeight = 70;
// Three packs and the two gaps between them fill the shelf: (990 - 48) / 3 = 314 wide each.
constexpr Vec2 PackSize{(ShelfWidth - 2 * Gap) / 3, 450};
constexpr Vec2 BuyButtonSize{290, 124};

constexpr Color Wall = Color::Hex(0x4B3396), Beam = Color::Hex(0x2F2163);

std::string Amount(float amount) { return FormatNumber(amount, "N0"); }

// Needs shop.scrollPanel and its rectTransform to be set. The column starts with a height of 0 and
// relies on fitToContent to grow with the cards added later. The title names the column before it
// is moved into the ribbon, so those two calls can't be swapped.
UiShopSection& AddSection(UiShopPanelManager& shop, SectionType type, std::string title, Tone tone) {
    GameObject& root = Column(shop.scrollPanel->rectTransform->Owner(), title, Sized(ShelfWidth, 0), Gap, anchor::Top);
    StackLayout& layout = *root.GetComponent<StackLayout>();
    layout.fitToContent = true;
    layout.padding.top = Gap;
    Ribbon(root, std::move(title), Sized(720, 150), tone);

    UiShopSection& section = root.Add<UiShopSection>();
    section.sectionType = type;
    section.yOffset = Gap;
    section.rectTransform = RectOf(root).Pin(anchor::Top);
    shop.shopSections.push_back(section);
    return section;
}

/// Makes a card the element that sells an offer, with its buy button.
template <class Element> Element& Sell(UiShopSection& section, GameObject& card, PurchaseType type, Place buttonPlace) {
    // The card is renamed after the offer. The button's label starts blank and becomes the
    // element's priceText, so no price is set here.
    Element& element = card.SetName(std::string(ToString(type))).Add<Element>();
    element.purchaseType = type;
    element.priceText = TextButton(card, "Buy", buttonPlace, Tone::Green, "").OnClick(&element, &UiShopElement::Purchase).label;
    section.shopElements.push_back(element);
    return element;
}

/// A card across the shelf: a picture in a tinted well on the left, and words on the right above `BannerButton`.
GameObject& AddBanner(UiShopSection& section, std::string_view picture, Color tint, std::string title, std::string blurb) {
    GameObject& card = Card(section.Owner(), Sized(ShelfWidth, 370)).Owner();
    GameObject& well = Patch(card, Pin(anchor::Left, {26, 6}, {410, 306}), tint).Owner();
    Picture(well, picture, Fill(Insets::All(8)));
    InkLabel(card, std::move(title), Pin(anchor::TopRight, {-30, -28}, {500, 76}), 62);
    Paragraph(card, std::move(blurb), Pin(anchor::TopRight, {-30, -104}, {500, 94}), 38, QuietInk);
    return card;
}

// Centres the button under the words of AddBanner: the words run from 460 to 960 and the button
// from 520 to 900, so both have their middle at 710.
Place BannerButton() { return Pin(anchor::BottomRight, {-90, 38}, {380, BuyButtonSize.y}); }

Text& AddCountdown(GameObject& parent, Place place) { return Label(Pill(parent, place).Owner(), "", Fill({20, 20, 6, 6}), 42); }

// The blurb is empty because the countdown takes its place, 118 below the card's top, where the
// paragraph would start at 104.
void AddSpecialOffer(UiShopPanelManager& shop) {
    UiShopSection& section = AddSection(shop, SectionType::SpecialOffer, "SPECIAL OFFER", Tone::Red);
    GameObject& card = AddBanner(section, "shop/special_offer", Rose, SpecialOfferContents(), "");
    Sell<UiShopSpecialOffer>(section, card, PurchaseType::SpecialOffer, BannerButton()).timerText =
        AddCountdown(card, Pin(anchor::TopRight, {-50, -118}, {460, 66}));
}

// Doesn't go through Sell: the slot is given no PurchaseType, has two claim buttons rather than
// one, and joins shop.uiElements instead of the section's shopElements.
void AddFreeMoney(UiShopPanelManager& shop) {
    UiShopSection& section = AddSection(shop, SectionType::FreeOffer, "FREE MONEY", Tone::Green);
    GameObject& card =
        AddBanner(section, "shop/free_money", Mint, "Pocket money", "Six helpings every 12 hours. The first is on the house!");
    UiShopFreeMoney& slot = card.SetName("FreeMoney").Add<UiShopFreeMoney>();
    slot.freeMoneyAmount = ShopCatalogue::Get().freeMoney;
    slot.moneyText = Label(card, "", Pin(anchor::BottomLeft, {81, 44}, {300, 90}), 84);
    slot.moneyPivot = slot.moneyText->Owner();

    slot.cg = Group(card, "Claim", BannerButton());
    GameObject& claim = slot.cg->Owner();
    // Both buttons fill the same group and call the same Purchase, so they would overlap if both
    // were active. The ad button is the one left active at first.
    slot.freeMoneyButton = BlankButton(claim, "ClaimByAd", Fill(), Tone::Blue).OnClick(&slot, &UiShopFreeMoney::Purchase).Owner();
    slot.skipItButton =
        BlankButton(claim, "ClaimBySkipIt", Fill(), Tone::Blue).OnClick(&slot, &UiShopFreeMoney::Purchase).Owner();
    slot.skipItButton->SetActive(false);
    // One label serves both buttons, so it is a child of the group rather than of either button
    // and stays when one gives way to the other.
    slot.priceText = Label(claim, "", Fill({30, 30, 12, 28}), 60);
    slot.adIcon = Sprite::Get("ui/ad");
    slot.skipItIcon = Sprite::Get("ui/skipit");
    slot.skipItParent = Node(card, "TicketStart", At(0, 60));
    slot.skipItTarget = Node(claim, "TicketTarget", At(0, 0));
    slot.notificationBadge = AddNotificationBadge(claim);
    shop.uiElements.push_back(slot);
}

void AddNoAds(UiShopPanelManager& shop) {
    UiShopSection& section = AddSection(shop, SectionType::NoAds, "NO ADS", Tone::Red);
    Sell<UiShopRemoveAds>(
        section, AddBanner(section, "shop/no_ads_forever", Rose, "No ads, ever", "No banner and no breaks between levels."),
        PurchaseType::NoAds, BannerButton());

    GameObject& card = AddBanner(section, "shop/no_ads_day", Ice, "A quiet day", "No banner and no breaks\nfor 24 hours.");
    auto& day = Sell<UiShopRemoveAds>(section, card, PurchaseType::LimitedNoAds, BannerButton());
    // Finds the button by the name "Buy" that Sell gives it, so this has to follow Sell, and a new
    // name there would break the lookup.
    day.closePart = card.Find("Buy");
    CanvasGroup& timer = Group(card, "Timer", BannerButton(), false);
    day.noAdsTimer = timer.Owner().Add<UiShopNoAdsTimer>();
    day.noAdsTimer->cg = timer;
    day.noAdsTimer->timerText = AddCountdown(timer.Owner(), Fill({0, 0, 20, 20}));
}

// Uses SectionType::Bundle as AddBundles does, so the type alone doesn't tell the two sections
// apart.
void AddCompanions(UiShopPanelManager& shop) {
    UiShopSection& section = AddSection(shop, SectionType::Bundle, "MINI ALIEN", Tone::Purple);
    Sell<UiShopMiniAlien>(
        section, AddBanner(section, "shop/mini_alien", Mint, "A friend for life", "The mini alien joins you\non every run."),
        PurchaseType::MiniAlien, BannerButton());
    Sell<UiShopMiniAlienBundle>(
        section,
        AddBanner(section, "shop/mini_alien_no_ads", Butter, "Friend + no ads", "The mini alien on every run, and no ads, ever."),
        PurchaseType::MiniAlienNoAds, BannerButton());
}

// An item is 142 wide and AddBundles puts 10 between items, so six take 6 * 142 + 5 * 10 = 902 of
// the 938 inside the card's patch. A seventh wouldn't fit.
void AddBundleItem(GameObject& row, std::string_view picture, std::string caption) {
    GameObject& item = Node(row, "Item", Sized(142, 200));
    Picture(item, picture, Pin(anchor::Top, {0, -4}, {136, 136}));
    InkLabel(item, std::move(caption), Pin(anchor::Bottom, {0, 4}, {142, 54}), 42);
}

void AddBundles(UiShopPanelManager& shop) {
    UiShopSection& section = AddSection(shop, SectionType::Bundle, "BUNDLES", Tone::Purple);
    for (const auto& [title, contents] : ShopCatalogue::Get().bundles) {
        // std::ranges::max needs a range that isn't empty, so a bundle without limbs falls back to
        // 1. Limbs 2 and 5 colour the card as 5.
        int bestLimb = contents.AlienLimbs.empty() ? 1 : int(std::ranges::max(contents.AlienLimbs));
        GameObject& card = Card(section.Owner(), Sized(ShelfWidth, 420), palette::Limb(bestLimb)).Owner();
        GameObject& row = Row(Patch(card, Strip(1, -28, 224, 26), palette::Card).Owner(), "Contents", Fill(), 10);
        for (LimbTypes limb : contents.AlienLimbs)
            AddBundleItem(row, fmt::format("gates/arm{}", int(limb)), fmt::format("Lv {}", int(limb)));
        // An amount of zero gets no item, while the no ads item is added to every bundle, whatever
        // its contents.
        if (contents.MoneyAmount > 0) AddBundleItem(row, "ui/coins", Amount(contents.MoneyAmount));
        if (contents.SkipItAmount > 0) AddBundleItem(row, "ui/skipit", Amount(contents.SkipItAmount));
        AddBundleItem(row, "ui/no_ads", "No ads");
        Label(card, title, Pin(anchor::BottomLeft, {44, 50}, {560, 100}), 72).alignment = anchor::Left;
        Sell<UiShopAlienPack>(section, card, contents.PurchaseType, Pin(anchor::BottomRight, {-26, 34}, BuyButtonSize));
    }
}

/// Six packs in two rows, whose pictures are `art` followed by 1 to 6.
template <class Element> void AddPacks(UiShopSection& section, PurchaseType first, std::string_view art, Color tint) {
    // NthOffer just adds the index, so the six offers must have consecutive PurchaseType values
    // from `first`, in the order of their pictures.
    constexpr int Columns = 3, Rows = 2;
    GameObject& shelf = Node(section.Owner(), "Packs", Sized(ShelfWidth, Rows * (PackSize.y + Gap) - Gap));
    for (int i = 0; i < Columns * Rows; ++i) {
        // Counts left to right, then down. For i = 4 the cell is column 1, row 1, which is 338 to
        // the right and 474 down.
        Vec2 cell = Vec2(i % Columns, -(i / Columns)) * (PackSize + Gap);
        GameObject& card = Card(shelf, Pin(anchor::TopLeft, cell, PackSize)).Owner();
        GameObject& well = Patch(card, Strip(1, -22, 222, 22), tint).Owner();
        Picture(well, fmt::format("{}{}", art, i + 1), Fill(Insets::All(6)));
        InkLabel(card, Amount(ShopManager::PackAmount(NthOffer(first, i))), Strip(1, -244, 66, 22), 58);
        Sell<Element>(section, card, NthOffer(first, i), Strip(0, 30, 108, 22));
    }
}

void AddHead(UiShopPanelManager& shop, GameObject& area, GameObject& flights) {
    // It reaches up under a notch.
    constexpr float Overhang = 300;
    // Of the height of 560, 300 lies above the safe area, and the inset of -60 widens the beam
    // past both sides. As a raycast target it catches taps that would otherwise reach what lies
    // behind it.
    Patch(area, Strip(1, Overhang, HeadHeight + Overhang, -60), Beam).raycastTarget = true;
    CloseButton(area, Pin(anchor::TopLeft, {36, -62}, {130, 130})).OnClick(&shop, &UiShopPanelManager::Close);
    Picture(area, "ui/shop", Pin(anchor::Top, {-250, -54}, {140, 140}));
    Label(area, "SHOP", Pin(anchor::Top, {-10, -56}, {320, 140}), 120);
    shop.head = Node(area, "Head");
    AddCurrencyCounters(*shop.head, flights);

    // Mirrors the head, hanging 300 below the area. The notice is pinned to the top 70 of the
    // beam, the part that stays inside the area.
    GameObject& foot = Patch(area, Strip(0, -Overhang, FootHeight + Overhang, -60), Beam).Owner();
    InkLabel(foot, NoPaymentNotice, Strip(1, 0, FootHeight, 90), 38, Lilac);
}

}  // namespace

// Serves both the banner here and the special offer popup, so the two show the same amounts.
std::string SpecialOfferContents() {
    return fmt::format("<sprite=ui/coin>{} + <sprite=ui/skipit>{}", Amount(ShopManager::SpecialOfferMoney),
                       Amount(ShopManager::SpecialOfferSkipIts));
}

UiShopPanelManager& AddShopScreen(InterfaceLayers& layers) {
    CanvasGroup& screen = Group(layers.shop, "ShopScreen", Fill(), false);
    UiShopPanelManager& shop = screen.Owner().Add<UiShopPanelManager>();
    shop.cg = screen;
    Backdrop(screen.Owner()).color = Wall;
    Rays(screen.Owner(), At(0, 0, 3200, 3200), Color::White.WithAlpha(0.1f));

    GameObject& area = SafeArea(screen.Owner());
    ScrollRect& view = ScrollView(area, "Shelves", Fill({.top = HeadHeight, .bottom = FootHeight}));
    shop.scrollPanel = view.Owner().Add<UiShopScrollPanel>();
    shop.scrollPanel->scrollRect = view;
    // This is the scrolled content, not the viewport. AddSection makes its columns children of it,
    // so they move with the scroll.
    shop.scrollPanel->rectTransform = view.content;
    shop.scrollPanel->panelYOffset = Gap;
    AddHead(shop, area, layers.flights);

    AddSpecialOffer(shop);
    AddFreeMoney(shop);
    AddNoAds(shop);
    AddCompanions(shop);
    AddBundles(shop);
    AddPacks<UiShopSkipIts>(AddSection(shop, SectionType::SkipIts, "SKIP-ITS", Tone::Blue), PurchaseType::Skip1, "shop/skip",
                            Ice);
    AddPacks<UiShopMoneyOffer>(AddSection(shop, SectionType::MoneyOffer, "MONEY", Tone::Gold), PurchaseType::Money1, "shop/money",
                               Butter);
    return shop;
}

}  // namespace content
