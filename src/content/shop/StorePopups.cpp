/*
 * Builds the store popups, each of which sells one offer. Dress lays out what they share from a
 * Pitch: the frame, the picture, the rows of promises, the buy button, the payment notice and the
 * button to decline. DressAdRemoval adds a reward panel for the two ad offers, and the special
 * offer puts its contents and a countdown where the promises would be.
 */
#include "content/offers/OfferParts.h"
#include "content/shop/ShopParts.h"
#include "ui/shop/UiStorePopups.h"

namespace content {
namespace {

using namespace kit;
using namespace tint;

/// What a store popup says and shows.
struct Pitch {
    const char* title;
    Tone tone;
    const char* picture;
    Color tint;
    std::vector<std::string> promises;
};

PopupFrame Dress(UiStorePopup& popup, const Pitch& pitch) {
    PopupFrame frame = AddPopupFrame(popup, pitch.title, {860, 1120}, pitch.tone);
    AddIllustration(frame, pitch.picture, pitch.tint);

    // Rows of 72 start 644 below the card's top, 88 apart. Two of them end at 804, above the buy
    // button, whose top is at 1120 - 116 - 156 = 848. A third would run into it.
    float y = -644;
    for (const std::string& promise : pitch.promises) {
        Picture(frame.card, "ui/check", Pin(anchor::TopLeft, {64, y}, {72, 72}));
        InkLabel(frame.card, promise, Pin(anchor::TopLeft, {156, y}, {650, 72}), 50).alignment = anchor::Left;
        y -= 88;
    }
    ButtonParts buy = TextButton(frame.card, "Buy", Pin(anchor::Bottom, {0, 116}, {500, 156}), Tone::Green, "");
    Glint(buy.OnClick(&popup, &UiStorePopup::OnUpgradeButtonClicked));
    popup.priceText = buy.label;
    InkLabel(frame.card, NoPaymentNotice, Strip(0, 48, 52, 44), 34, QuietInk);
    AddLoseItButton(popup, frame).OnClick(&popup, &UiStorePopup::OnLoseItButtonClicked);
    return frame;
}

// Dress runs first, since it makes the frame whose shine the popup keeps. The reward panel repeats
// the picture of the offer.
template <class RewardPanel> void DressAdRemoval(UiAdRemovalPopup& popup, const Pitch& pitch) {
    popup.shineRoot = Dress(popup, pitch).shine;
    RewardPanel& reward = AddRewardPanel<RewardPanel>(popup, "Enjoy the quiet!");
    reward.effectPoint = Picture(reward.Owner(), pitch.picture, At(0, 120)).Owner();
    popup.rewardPanel = reward;
}

void AddSpecialOfferPopup(GameObject& layer) {
    auto& popup = AddPopup<UiPopupSpecialOfferPurchase>(layer, "SpecialOfferPurchase", PopupPanelType::SpecialOfferPurchase);
    // Leaving out the promises gives an empty list, so Dress draws no rows and their space is
    // free. The countdown ends at 744 + 76 = 820, still above the buy button's top at 848.
    GameObject& card = Dress(popup, {"SPECIAL OFFER", Tone::Red, "shop/special_offer", Rose}).card;
    InkLabel(card, SpecialOfferContents(), Strip(1, -630, 100, 70), 88);
    popup.timerText = Label(Pill(card, Pin(anchor::Top, {0, -744}, {560, 76})).Owner(), "", Fill({20, 20, 6, 6}), 48);
}

}  // namespace

void AddStorePopups(InterfaceLayers& layers) {
    AddSpecialOfferPopup(layers.popups);
    DressAdRemoval<UiPopupNoAdsRewardPanel>(
        AddPopup<UiPopupNoAdsPurchase>(layers.popups, "NoAdsPurchase", PopupPanelType::NoAdsPurchase),
        {"NO ADS", Tone::Red, "shop/no_ads_forever", Rose, {"No breaks between levels, ever", "No banner, ever"}});
    DressAdRemoval<UiPopupNoAds24PurchaseRewardPanel>(
        AddPopup<UiPopupNoAdsLimitedPurchase>(layers.popups, "NoAdsLimitedPurchase", PopupPanelType::NoAdsLimitedPurchase),
        {"A QUIET DAY", Tone::Blue, "shop/no_ads_day", Ice, {"No ad breaks for 24 hours", "No banner for 24 hours"}});
    Dress(AddPopup<UiPopupMiniAlienPurchase>(layers.popups, "MiniAlienPurchase", PopupPanelType::MiniAlienPurchase),
          {"MINI ALIEN", Tone::Purple, "shop/mini_alien", Mint, {"Joins you on every run", "Grabs with arms of its own"}});
    Dress(
        AddPopup<UiPopupMiniAlienNoAdsPurchase>(layers.popups, "MiniAlienNoAdsPurchase", PopupPanelType::MiniAlienNoAdsPurchase),
        {"FRIEND + NO ADS",
         Tone::Gold,
         "shop/mini_alien_no_ads",
         Butter,
         {"The mini alien on every run", "No ad breaks or banner, ever"}});
}

}  // namespace content
