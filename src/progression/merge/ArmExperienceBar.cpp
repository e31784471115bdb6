/*
 * Turns the stored count of bought limbs into an arm level and keeps the bar, the offer button and
 * the gift icon in step with it. Level and progress are worked out from SaveData on demand, so
 * only the show-off state lives here. AddExperience stores the new total and ends in Refresh,
 * which redraws the bar and starts a gift or offer sequence when one is due. Both sequences run
 * through ShowOff, which lifts an icon onto a dimmed stage with input blocked, puts it back and
 * then opens the popup.
 */
#include "progression/merge/ArmExperienceBar.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/overlay/Inspector.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Application.h"
#include "progression/merge/AlienSlotManager.h"
#include "ui/hud/UiBgDimmer.h"
#include "ui/hud/UiInputBlocker.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace {

constexpr float LiftSeconds = 0.75f;
constexpr float ShakeSeconds = 1;
constexpr int ShakeVibrato = 25;

int PointsPerLevel() { return SettingsManager::GameSettings().BuyArmLevelUpFrequency; }

// Undoes what ShowOff sets up; OnDestroy needs it too when the level ends in the middle of a show.
void LowerTheStage() {
    UiBgDimmer::Close(0, Ease::OutSine, true);
    UiInputBlocker::Deactivate();
}

}  // namespace

// With 10 points per level, 25 points give 25 / 10 = 2, plus 1, so level 3. The cap is applied
// before the 1 is added, so the result stops at MaxLimbLevel however much experience piles up. A
// setting of 0 gives level 1 instead of a division by zero.
int ArmExperienceBar::CurrentLevel() {
    return PointsPerLevel() == 0 ? 1 : std::min(SaveData::ArmExperience() / PointsPerLevel(), MaxLimbLevel - 1) + 1;
}

int ArmExperienceBar::localArmExp() {
    return PointsPerLevel() == 0 ? SaveData::ArmExperience() : SaveData::ArmExperience() % PointsPerLevel();
}

// The level test comes first because the remainder keeps cycling at the top level, where there is
// nothing left to offer.
bool ArmExperienceBar::isOffer() {
    return CurrentLevel() < MaxLimbLevel && localArmExp() >= SettingsManager::GameSettings().BuyArmOfferLocalLevel;
}

bool ArmExperienceBar::isFirst10thArmGift() {
    return SaveData::ArmExperience() >= SettingsManager::GameSettings().First10thArmGiftLevel && !SaveData::Is10thArmGiftShown();
}

// The total is stored before anyone is told, because CurrentLevel reads it from SaveData.
// Listeners of ExperienceChanged run before the slots are checked against the new level.
void ArmExperienceBar::AddExperience(int amount) {
    SaveData::SetArmExperience(SaveData::ArmExperience() + amount);
    ExperienceChanged.Raise();
    AlienSlotManager::Instance()->CheckSlotsForArmLevel();
    Refresh();
}

// Adds just what is missing to the next level: with 10 points per level and 25 points, 10 - 5 = 5
// makes 30, which is level 4 with no progress.
void ArmExperienceBar::OfferAccepted() { AddExperience(PointsPerLevel() - localArmExp()); }

void ArmExperienceBar::Show() {
    TKActivate(cg);
    Refresh();
}

void ArmExperienceBar::Hide() { TKDeactivate(cg, false, 1); }

void ArmExperienceBar::ShowOffer() { UiPopupPanelManager::Instance()->ShowPopupLegBaseLevelUpgradeWithFade(); }

void ArmExperienceBar::TestShowFirst10thArmGift() { StartRoutine(GiftSequence()); }

void ArmExperienceBar::TestShowPopupLegBaseLevelUpgrade() { StartRoutine(OfferSequence()); }

void ArmExperienceBar::Inspect(Inspector& inspector) {
    if (inspector.Button("TestShowFirst10thArmGift")) TestShowFirst10thArmGift();
    if (inspector.Button("TestShowPopupLegBaseLevelUpgrade")) TestShowPopupLegBaseLevelUpgrade();
}

void ArmExperienceBar::Refresh() {
    const int level = CurrentLevel();
    const bool isTop = level == MaxLimbLevel;
    fromLevelText->SetText(fmt::format("Lvl {0}", level));
    toLevelText->SetText(isTop ? "MAX" : fmt::format("Lvl {0}", level + 1));
    offerButtonLevelText->SetText(fmt::format("to <color=#00FF00>Lvl {0}</color>", level + 1));
    tween::Fill(barFill, isTop ? 1 : InverseLerp(0, float(PointsPerLevel()), float(localArmExp())), 0.1f).SetEase(Ease::OutSine);

    // Two conditions, because the popup stores the shown flag later than the reveal; in between,
    // isGiftRevealed keeps the icon hidden.
    first10thArmGiftImage->SetEnabled(!SaveData::Is10thArmGiftShown() && !isGiftRevealed);
    // The exchange runs only once the gift is due, so the sequence starts once per loaded level. A
    // gift that was never stored as shown is due again after the next load.
    if (isFirst10thArmGift() && !std::exchange(isGiftStarted, true)) StartRoutine(GiftSequence());
    // At level 3 the first pass swaps -1 for 3 and starts the sequence; later passes find 3 and
    // only refresh. On that first pass RefreshOffer is left to the reveal, so the icon is still
    // there to be lifted.
    if (isOffer() && std::exchange(isOfferShownLevel, level) != level)
        StartRoutine(OfferSequence());
    else
        RefreshOffer();
}

// Icon and button exclude each other: the icon while the offer is still ahead, the button once it
// is open, and neither at the top level.
void ArmExperienceBar::RefreshOffer() {
    offerImage->SetEnabled(!isOffer() && CurrentLevel() < MaxLimbLevel);
    offerButton->SetActive(isOffer());
}

Routine ArmExperienceBar::GiftSequence() {
    return ShowOff({first10thArmGiftImage, fist10thArmGiftParticle, first10thArmGiftParent}, [this] {
        isGiftRevealed = true;
        first10thArmGiftImage->SetEnabled(false);
        UiPopupPanelManager::Instance()->ShowFirst10thArmGift();
    });
}

Routine ArmExperienceBar::OfferSequence() {
    return ShowOff({offerImage, offerParticle, offerParent}, [this] {
        RefreshOffer();
        UiPopupPanelManager::Instance()->ShowPopupLegBaseLevelUpgradeWithoutFade();
    });
}

// The prize and the action are taken by value so that they live in the coroutine frame across the
// waits; the callers pass temporaries.
Routine ArmExperienceBar::ShowOff(Prize prize, Action reveal) {
    // One Refresh can start both the gift and the offer. The second waits here, since they share
    // the stage, the dimmer and the blocker.
    co_await While([this] { return isShowingOff; });
    GameObject& icon = prize.icon->Owner();
    isShowingOff = true;
    UiInputBlocker::Activate();
    LiftOntoStage(icon);
    UiBgDimmer::Open(LiftSeconds, Ease::OutSine, false);
    tween::LocalMove(icon, {}, LiftSeconds).SetEase(Ease::OutSine);
    co_await tween::Scale(icon, 1.f, LiftSeconds).SetEase(Ease::OutSine);

    tween::ShakeRotation(icon, ShakeSeconds, Vec3(15), ShakeVibrato);
    co_await tween::ShakeScale(icon, ShakeSeconds, Vec3(0.15f), ShakeVibrato);

    // Cleared before the two seconds of particles below, so a waiting show need not sit them out.
    isShowingOff = false;
    LowerTheStage();
    // The burst moves to the stage on its own, because the icon it belongs to goes back to the bar
    // at once.
    prize.particle->Owner().SetParent(armExperienceBarImageParent, false);
    prize.particle->Play();
    icon.SetParent(prize.home, false).SetLocalPose({}, NoRotation).SetLocalScale(1);
    // Runs after the icon is home and input is released, so the popup opens on a clear screen and
    // the action can hide the icon in its place.
    reveal();
    co_await Seconds(2);

    prize.particle->Stop();
    prize.particle->Owner().SetParent(icon, false);
}

// From the floor to the screen, looking the same as it did there.
void ArmExperienceBar::LiftOntoStage(GameObject& icon) {
    // Measured before the change of parent. An icon 60 wide on the floor and 240 wide on the stage
    // gets the scale 60 / 240 = 0.25, from which ShowOff grows it to 1. If either rectangle is
    // missing, the matching is skipped.
    const std::optional<Rect> onFloor = EventSystem::ScreenRect(icon);
    icon.SetParent(armExperienceBarImageParent, false);
    const std::optional<Rect> onStage = EventSystem::ScreenRect(icon);
    if (onFloor && onStage)
        icon.SetPosition(Canvas::ScreenToSpace(onFloor->Center())).SetLocalScale(onFloor->Size().x / onStage->Size().x);
}

// The stage, the dimmer and the blocker outlive the level.
void ArmExperienceBar::OnDestroy() {
    if (Application::Current().IsQuitting() || !armExperienceBarImageParent) return;
    // Whatever a cut-off show had moved here, icon or particles, would otherwise stay on the
    // screen in the next level.
    for (GameObject* leftBehind : armExperienceBarImageParent->Children()) Destroy(leftBehind);
    if (isShowingOff) LowerTheStage();
}
