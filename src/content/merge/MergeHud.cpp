/*
 * Builds the merge area's overlay: currency counters, power and speed readouts, a warning, an ad
 * button and an empty node for a prize. AddMergeHud is the single way in. The helpers follow one
 * pattern: make a canvas group, put the controlling component on it, then give that component
 * references to the widgets it drives. The readout and the ad button also join the uiElements list
 * of a panel in InterfaceLayers, so those panels must exist first.
 */
#include "content/currency/Counters.h"
#include "content/merge/MergeArea.h"
#include "content/ui/InterfaceLayers.h"
#include "progression/merge/SpeedAndPowerTextManager.h"
#include "progression/merge/UiMergeAreaInfo.h"
#include "progression/merge/UiMiniAlienAdButton.h"
#include "ui/hud/UiButtonContents.h"
#include "ui/panels/UiPanelInGame.h"

namespace content {
namespace {

struct StatParts {
    Text& label;
    UiInfoArrow& up;
    UiInfoArrow& down;
};

// The sign of drift sets both the start and the direction. With 44 the arrow starts at -22, so
// adding yToAdd in full brings it to 22; with -44 it runs the other way. Both paths are centred on
// the pill's middle line.
UiInfoArrow& AddArrow(GameObject& parent, float drift, std::string_view sprite) {
    CanvasGroup& group = kit::Group(parent, "Arrow", kit::Pin(anchor::Right, {34, -drift / 2}, {64, 64}));
    kit::Picture(group.Owner(), sprite, kit::Fill());
    UiInfoArrow& arrow = group.Owner().Add<UiInfoArrow>();
    arrow.yToAdd = drift;
    arrow.cg = group;
    arrow.rectTransform = kit::RectOf(group.Owner());
    return arrow;
}

StatParts AddStat(GameObject& parent, Vec2 side, std::string_view icon) {
    constexpr float Drift = 44;
    GameObject& pill = kit::Pill(parent, kit::Pin(side, {}, {320, 84})).Owner();
    kit::Picture(pill, icon, kit::Pin(anchor::Left, {-24, 0}, {104, 104}));
    return {kit::Label(pill, "", kit::Fill({.left = 84, .right = 28}), 58, palette::Money),
            AddArrow(pill, Drift, "merge/stat_up"), AddArrow(pill, -Drift, "merge/stat_down")};
}

void AddSpeedAndPower(InterfaceLayers& layers) {
    CanvasGroup& group = kit::Group(layers.hud, "SpeedAndPower", kit::Pin(anchor::Top, {-80, -30}, {320, 188}));
    SpeedAndPowerTextManager& stats = group.Owner().Add<SpeedAndPowerTextManager>();
    const StatParts power = AddStat(group.Owner(), anchor::Top, "merge/power");
    const StatParts speed = AddStat(group.Owner(), anchor::Bottom, "merge/speed");
    stats.cg = group;
    stats.powerText = power.label;
    stats.powerUpArrow = power.up;
    stats.powerDownArrow = power.down;
    stats.speedText = speed.label;
    stats.speedUpArrow = speed.up;
    stats.speedDownArrow = speed.down;
    layers.inGame.uiElements.push_back(stats);
}

void AddMoveWarning(GameObject& hud) {
    // The last argument starts the group hidden; the component holds the group so that it can show
    // it.
    CanvasGroup& group = kit::Group(hud, "MergeAreaInfo", kit::At(0, -120, 900, 150), false);
    kit::Label(kit::Card(group.Owner(), kit::Fill(), palette::Warning).Owner(), "You need an arm and a leg to move!",
               kit::At(0, 8, 820, 90), 58);
    group.Owner().Add<UiMergeAreaInfo>().cg = group;
}

void AddMiniAlienAdButton(InterfaceLayers& layers) {
    CanvasGroup& group = kit::Group(layers.menuRightColumn, "MiniAlienAdButton", kit::Sized(140, 140), false);
    UiMiniAlienAdButton& offer = group.Owner().Add<UiMiniAlienAdButton>();
    offer.cg = group;
    const auto button = kit::PictureButton(group.Owner(), "MiniAlienAd", kit::Fill(), "shop/mini_alien_badge", "BUDDY");
    // The click is bound to the component on the group, so the offer has to exist before the
    // button.
    button.OnClick(&offer, &UiMiniAlienAdButton::OnButtonClick);
    kit::Picture(button.face, "ui/ad", kit::Pin(anchor::TopLeft, {-8, 8}, {64, 64}));
    layers.menuButtons.uiElements.push_back(offer);
}

}  // namespace

void AddMergeHud(InterfaceLayers& layers) {
    AddCurrencyCounters(layers.hud, layers.flights, true);
    AddCurrencyCounters(layers.levelEndHud, layers.flights);
    AddSpeedAndPower(layers);
    AddMoveWarning(layers.hud);
    AddMiniAlienAdButton(layers);
    // The returned node is not kept, so the shared name is the one handle on it.
    kit::Node(layers.flights, PrizeStageName, kit::At(0, 80));
}

}  // namespace content
