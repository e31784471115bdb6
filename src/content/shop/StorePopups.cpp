#include "content/shop/ShopParts.h"
#include "content/ui/PopupFrame.h"
#include "ui/shop/UiStorePopups.h"

namespace content {
namespace {

using namespace kit;

/// What a store popup says and shows.
struct Pitch {
    const char* title;
    Tone tone;
    const char* picture;
    Color tint;
    std::array<const char*, 2> promises;
};

PopupFrame Dress(UiStorePopup& popup, const Pitch& pitch) {
    PopupFrame frame = AddPopupFrame(popup, pitch.title, {860, 1120}, pitch.tone);
    GameObject& well = Patch(frame.card, Strip(1, -124, 490, 44), pitch.tint).Owner();
    Pulse(Picture(well, pitch.picture, At(0, 0, 600, 440)).Owner(), 1.03f, 1.8f);

    float y = -644;
    for (const char* promise : pitch.promises) {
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

template <class RewardPanel> void DressAdRemoval(UiAdRemovalPopup& popup, const Pitch& pitch) {
    popup.shineRoot = Dress(popup, pitch).shine;

    CanvasGroup& group = Group(popup.Owner(), "Reward", Fill(), false);
    UiAdRemovalRewardPanel& reward = group.Owner().Add<RewardPanel>();
    reward.canvasGroup = group;
    Backdrop(group.Owner());
    Spin(Rays(group.Owner(), At(0, 120, 1300, 1300)).Owner());
    reward.effectPoint = Picture(group.Owner(), pitch.picture, At(0, 120)).Owner();
    Label(group.Owner(), "Enjoy the quiet!", At(0, 520, 900, 130), 104);
    reward.claimButtonCg = Group(group.Owner(), "Claim", At(0, -340, 460, 150), false);
    TextButton(reward.claimButtonCg->Owner(), "Claim Button", Fill(), Tone::Green, "CLAIM").OnClick(&reward, &UiAdRemovalRewardPanel::OnClaimButtonClicked);
    popup.rewardPanel = reward;
}

}  // namespace

void AddStorePopups(InterfaceLayers& layers) {
    DressAdRemoval<UiPopupNoAdsRewardPanel>(
        AddPopup<UiPopupNoAdsPurchase>(layers.popups, "NoAdsPurchase", PopupPanelType::NoAdsPurchase),
        {"NO ADS", Tone::Red, "shop/no_ads_forever", Color::Hex(0xFFDCDC), {"No breaks between levels, ever", "No banner, ever"}});
    DressAdRemoval<UiPopupNoAds24PurchaseRewardPanel>(
        AddPopup<UiPopupNoAdsLimitedPurchase>(layers.popups, "NoAdsLimitedPurchase", PopupPanelType::NoAdsLimitedPurchase),
        {"A QUIET DAY", Tone::Blue, "shop/no_ads_day", Color::Hex(0xD5EDFF), {"No ad breaks for 24 hours", "No banner for 24 hours"}});
    Dress(AddPopup<UiPopupMiniAlienPurchase>(layers.popups, "MiniAlienPurchase", PopupPanelType::MiniAlienPurchase),
          {"MINI ALIEN", Tone::Purple, "shop/mini_alien", Color::Hex(0xDAF7CB), {"Joins you on every run", "Grabs with arms of its own"}});
    Dress(AddPopup<UiPopupMiniAlienNoAdsPurchase>(layers.popups, "MiniAlienNoAdsPurchase", PopupPanelType::MiniAlienNoAdsPurchase),
          {"FRIEND + NO ADS", Tone::Gold, "shop/mini_alien_no_ads", Color::Hex(0xFFEDB0), {"The mini alien on every run", "No ad breaks or banner, ever"}});
}

}  // namespace content
