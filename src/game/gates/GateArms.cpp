/*
 * Runs the gates that hand out arms. Value collected on a gate fills a bar; a full bar spends its
 * requirement, raises the level and carries the rest over. Two set-ups share `mainGateLevel` and
 * `gateValue`, told apart by `isArmGate`: in an arm gate the main level is the level of the arms
 * and a second bar, fed by `OnCollectedPieceReach`, counts them, while in the other the main level
 * is itself the count. The update methods settle the levels first, and the show methods then write
 * texts and icons from them.
 */
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/gates/Gate.h"
#include "game/gates/GateArmAddBar.h"
#include "game/gates/GateEggInfo.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float BarFillSeconds = 0.05f;
constexpr int TransformedArms = 10;
constexpr int LowestTransformedLevel = 5;
/// Stands in for a requirement of 0 or less, on which a bar would level up without end.
constexpr float LeastRequirement = 0.01f;

/// The gate's own list when it has one in force. Levels past the end repeat the last entry.
float Requirement(bool overridden, const std::vector<float>& own, const std::vector<float>& shared, int level) {
    // The flag alone is not enough: an empty own list falls back to the shared one, which must
    // hold at least one entry. With {10, 20, 40}, level 1 needs 20 and level 7 still needs 40.
    const std::vector<float>& list = overridden && !own.empty() ? own : shared;
    return std::max(list.at(std::min(size_t(level), list.size() - 1)), LeastRequirement);
}

/// After a level-up the bar runs full, then starts again from empty.
void ShowProgress(Ref<Image> bar, float share, bool leveledUp) {
    const Tween fill = tween::Fill(bar, leveledUp ? 1 : share, BarFillSeconds);
    if (leveledUp) fill.OnComplete(bar, [bar] { bar->fillAmount = 0; });
}

}  // namespace

void Gate::StartArmGate() {
    TarvoUpgradeManager::OnUpgrade.Add(this, [this](UpgradeType type) {
        if (type == UpgradeType::PermanentGateArmBaseLevel) RefreshArmGate();
    });
    RefreshArmGate();
}

void Gate::StartAddArmGate() {
    mainGateLevel = 0;
    UpdateMainBar();
    // `UpdateMainBar` redraws the level only when it rises, so the starting level 0 has to be
    // shown here.
    ShowMainLevel();
}

void Gate::RefreshArmGate() {
    // At least 1, because an arm gate looks up its requirements and sprites at level - 1.
    mainGateLevel = std::max(RoundToInt(TarvoUpgradeManager::GetPower(UpgradeType::PermanentGateArmBaseLevel)), 1);
    UpdateMainBar();
    UpdateSideBar();
    activeLegType = LimbTypes(std::min(mainGateLevel, TopLevel()));
    ShowSideLevel();
    ShowMainLevel();
    for (size_t i = 0; i < armAddBars.size(); ++i) i == 0 ? armAddBars[i]->Activate() : armAddBars[i]->Deactivate();
}

float Gate::currentMainTarget() const {
    const GameSettings& settings = SettingsManager::GameSettings();
    // An arm gate starts at level 1 and the other kind at 0, so both begin with the first entry of
    // their list.
    if (isArmGate)
        return Requirement(isArmGateRequirementsOverride, hitRequirementsOverride, settings.ArmGateLevelHitRequirements,
                           mainGateLevel - 1);
    return Requirement(isAddArmGateRequirementsOverride, addArmHitRequirementsOverride, settings.AddArmGateLevelHitRequirements,
                       mainGateLevel);
}

float Gate::currentSideTarget() const {
    return Requirement(isArmGateRequirementsOverride, eggRequirementsOverride,
                       SettingsManager::GameSettings().ArmGateSlotPodRequirements, sideGateLevel);
}

void Gate::UpdateMainBar() {
    if (mainGateLevel >= TopLevel()) return;
    const int levelBefore = mainGateLevel;
    // The target depends on the level, so it is subtracted before the level rises. With
    // requirements {10, 20, 40}, a value of 35 at level 0 of an add-arm gate pays 10 and 20,
    // reaches level 2 and leaves 5 towards 40.
    while (mainGateLevel < TopLevel() && gateValue >= currentMainTarget()) {
        gateValue -= currentMainTarget();
        ++mainGateLevel;
    }
    ShowProgress(progressBarMain, gateValue / currentMainTarget(), mainGateLevel > levelBefore);
    if (mainGateLevel > levelBefore) ShowMainLevel();
}

void Gate::ShowMainLevel() {
    // At the top level both ends are clamped to the same number, and that equality is what brings
    // up the full text.
    const int from = std::min(mainGateLevel, TopLevel()), to = std::min(mainGateLevel + 1, TopLevel());
    mainGateFromLevelText->SetText(std::to_string(from));
    mainGateToLevelText->SetText(std::to_string(to));
    progressBarFullText->Owner().SetActive(from == to);
    // Here the main level is the number of arms. In an arm gate that text belongs to
    // `ShowSideLevel`.
    if (!isArmGate) return slotAdditionText->SetText(ArmCountText(mainGateLevel));

    mainGateFromIcon->sprite = armSprites.at(size_t(from - 1));
    mainGateToIcon->sprite = armSprites.at(size_t(to - 1));
    for (Ref<GateArmAddBar> bar : armAddBars) bar->SetLevel(mainGateLevel - 1);
}

void Gate::OnCollectedPieceReach(float increaseAmount) {
    sideGateValue += increaseAmount;
    UpdateSideBar();
    Punch(gateSidePart);
}

void Gate::UpdateSideBar() {
    const int levelBefore = sideGateLevel;
    // The side level has no cap; the loop ends because a requirement is always above zero. With
    // requirements {3, 3, 5} and a value of 7 at level 0, the first two slots fill up, 1 is left
    // over, and the third slot shows a fifth.
    for (;; ++sideGateLevel) {
        // Levels beyond the last slot bar still count, but have no slot to fill.
        if (size_t(sideGateLevel) < armAddBars.size()) {
            armAddBars[size_t(sideGateLevel)]->Activate();
            armAddBars[size_t(sideGateLevel)]->SetFillAmount(Clamp01(sideGateValue / currentSideTarget()), BarFillSeconds);
        }
        if (sideGateValue < currentSideTarget()) break;
        sideGateValue -= currentSideTarget();
    }
    ShowProgress(progressBarSide, sideGateValue / currentSideTarget(), sideGateLevel > levelBefore);
    if (sideGateLevel == levelBefore) return;
    gateEggInfo->Show();
    ShowSideLevel();
}

void Gate::ShowSideLevel() {
    sideGateFromLevelText->SetText(std::to_string(sideGateLevel));
    sideGateToLevelText->SetText(std::to_string(sideGateLevel + 1));
    slotAdditionText->SetText(ArmCountText(sideGateLevel));
}

std::string Gate::ArmCountText(int count) { return fmt::format("+{0} Arm", count); }

std::string Gate::GiveArms(Player& player, int count, LimbTypes level) {
    FeedbackManager::ArmGateEnter();
    // A gate that has earned no arm still gives the entry feedback and returns "+0 Arm".
    if (count > 0) FeedbackManager::ArmMerge();
    for (int i = 0; i < count; ++i) player.LimbManager()->AddArmFromGate(level, false);
    return ArmCountText(count);
}

void Gate::Transform(Player& player) {
    UIManager::ShowTransformationText();
    FeedbackManager::ArmGateEnter();
    FeedbackManager::ArmMerge();
    // Each arm draws its own level. The upper end of the draw is exclusive, hence the + 1.
    for (int i = 0; i < TransformedArms; ++i)
        player.LimbManager()->AddArmFromTransformationGate(LimbTypes(Random::Range(LowestTransformedLevel, MaxLimbLevel + 1)));
}
