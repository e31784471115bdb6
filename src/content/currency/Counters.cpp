/*
 * Builds the currency counters and the ad-or-skip-it sign from kit pieces and hands those pieces
 * to the components that drive them. AddCurrencyCounters stacks two counters by calling
 * AddCurrencyCounter with a moving offset. CurrencyIcon supplies the sprite names, and
 * Progression.cpp uses it too, so a counter and the coins of its currency show the same picture.
 */
#include "content/currency/Counters.h"

#include "progression/currency/UiCurrency.h"
#include "progression/currency/UiUpgradeSkipItPart.h"
#include "ui/shop/SectionType.h"

namespace content {
namespace {

constexpr Vec2 CounterSize{300, 84};
constexpr float CounterMargin = 30;
// Measured from top to top: 104 less the height of 84 leaves a gap of 20.
constexpr float CounterPitch = 104;

}  // namespace

std::string_view CurrencyIcon(CurrencyType type) {
    // Indexed by the enum's value, so the names must keep the order of CurrencyType. A value past
    // the end makes at() throw.
    constexpr std::array<std::string_view, CurrencyTypeNames.size()> Icons{"ui/coin", "ui/coins", "ui/gem", "ui/skipit"};
    return Icons.at(size_t(type));
}

UiCurrency& AddCurrencyCounter(GameObject& parent, kit::Place place, CurrencyType type, Ref<GameObject> flights,
                               bool withShopShortcut) {
    CanvasGroup& group = kit::Group(parent, fmt::format("{}Counter", ToString(type)), place);
    GameObject& root = group.Owner();
    kit::Pill(root, kit::Fill());
    return root.Add<UiCurrency>([&](UiCurrency& counter) {
        counter.currencyType = type;
        counter.abbrivate = true;
        counter.canvasGroup = group;
        counter.particleParent = flights ? flights : Ref<GameObject>(root);
        counter.currencyText = kit::Label(root, "0", kit::Fill({.left = 80, .right = 76}), 58);
        counter.icon = kit::Picture(root, CurrencyIcon(type), kit::Pin(anchor::Left, {-24, 0}, {104, 104})).Owner();
        counter.currencyFlowTarget = counter.icon;
        // Without the shortcut, the section and the two shop fields keep their defaults.
        if (!withShopShortcut) return;

        counter.sectionType = type == CurrencyType::Skipit ? SectionType::SkipIts : SectionType::MoneyOffer;
        counter.shopIconCg = kit::Group(root, "Shortcut", kit::Pin(anchor::Right, {10, 0}, {84, 88}));
        counter.shopButton =
            kit::IconButton(counter.shopIconCg->Owner(), "ShopShortcut", kit::Fill(), kit::Tone::Green, "ui/plus")
                .OnClick(&counter, &UiCurrency::OpenShopAndMoveSection)
                .button;
    });
}

void AddCurrencyCounters(GameObject& parent, Ref<GameObject> flights, bool withShopShortcuts) {
    // Sets both axes, so Money is pinned at (-30, -30) and Skipit, one pitch lower, at (-30,
    // -134).
    Vec2 offset(-CounterMargin);
    for (CurrencyType type : {CurrencyType::Money, CurrencyType::Skipit}) {
        AddCurrencyCounter(parent, kit::Pin(anchor::TopRight, offset, CounterSize), type, flights, withShopShortcuts);
        offset.y -= CounterPitch;
    }
}

UiUpgradeSkipItPart& AddAdOrSkipItSign(GameObject& parent, kit::Place place) {
    GameObject& sign = kit::Node(parent, "AdOrSkipIt", place);
    GameObject& ad = kit::Picture(sign, "ui/ad", kit::Fill()).Owner();
    // The component sits on the skip-it picture itself, and the ad picture, its sibling in the
    // same rectangle, is handed over as the normal part.
    UiUpgradeSkipItPart& part =
        kit::Picture(sign, CurrencyIcon(CurrencyType::Skipit), kit::Fill()).Owner().Add<UiUpgradeSkipItPart>();
    part.normalPartObjects = {ad};
    part.Close();
    return part;
}

}  // namespace content
