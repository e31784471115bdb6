/*
 * Runs one gate from its placement until it is taken or sunk. UpdateVisual() labels it when
 * placed, and Initialize() then copies the base value into gateValue, which hits change through
 * OnGateShot(). While the armour stands, OnGateCollected() returns at once; after that the first
 * touch topples the gate, sinks the rest of its group and passes the value to the run through
 * ApplyEffect(). isCollected and isDisabled exclude each other, and either one stops the sliding.
 */
#include "game/gates/Gate.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "game/flow/SessionData.h"
#include "game/gates/GateArmor.h"
#include "game/gates/GateMaterialHandler.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "services/sound/SoundManager.h"

namespace {

constexpr Vec3 ToppledAngles{95, 0, 0};
constexpr float SunkY = -10;

struct TimeUnit {
    const char* name;
    float perYear;
};

TimeUnit UnitOf(TimeType type) {
    // Rows are picked by the enum's number, so they must stay in the order of TimeType.
    constexpr TimeUnit Units[] = {{"Year", 1}, {"Month", 12}, {"Week", 52}, {"Day", 365}};
    return Units[int(type)];
}

std::string TitleOf(GateTypes type, TimeType timeType) {
    switch (type) {
        case GateTypes::FireRate: return "Arm Speed";
        case GateTypes::Range: return "Range";
        case GateTypes::Time: return std::string(UnitOf(timeType).name) + "s";
        case GateTypes::Currency: return "Money";
        case GateTypes::Power: return "Power";
        default: return "";
    }
}

// A negative number brings its own minus, and 0 goes without a sign.
std::string SignOf(float value) { return value > 0 ? "+" : ""; }
std::string Signed(float value) { return SignOf(value) + ToStringSingleDigit(value); }

}  // namespace

void Gate::SetRequirementOverrides(std::vector<float> eggRequirements, std::vector<float> hitRequirements) {
    eggRequirementsOverride = std::move(eggRequirements);
    hitRequirementsOverride = std::move(hitRequirements);
    if (!eggRequirementsOverride.empty() || !hitRequirementsOverride.empty()) isArmGateRequirementsOverride = true;
}

void Gate::UpdateVisual() {
    std::string label = SignOf(targetGateValue) + FormatNumber(targetGateValue);
    if (!IsEqual(armorValue, 0)) label += " A(" + FormatNumber(armorValue) + ")";
    if (isSliding) label += " S(" + FormatNumber(slideSpeed) + ")";
    ShowValue(label, targetGateValue);
    if (titleText) titleText->SetText(TitleOf(gateType, timeType));
}

void Gate::UpdateVisualInGame() { ShowValue(Signed(gateValue), gateValue); }

void Gate::ShowValue(const std::string& label, float value) {
    if (valueText) valueText->SetText(label);
    if (shootIncreaseText) shootIncreaseText->SetText(FormatNumber(shootIncrease));
    if (value >= 0)
        materialHandler->SetPositive();
    else
        materialHandler->SetNegative();
}

void Gate::Start() {
    // A gate placed at or beyond the right limit starts to the left.
    slideDirectionRight = Owner().LocalPosition().x < slideRange.y;
    if (isArmGate) StartArmGate();
    if (isAddArmGate) StartAddArmGate();
}

void Gate::Initialize() {
    gateValue = targetGateValue;
    UpdateVisualInGame();
    if (gateArmor()) gateArmor()->Initialize(armorValue);
}

void Gate::Update() {
    if (!isSliding || isCollected || isDisabled) return;
    Vec3 position = Owner().LocalPosition();
    // The clamp lands the gate exactly on a limit, which the turn below tests for: from 2.29 at
    // speed 1, a frame of 0.02 gives 2.31, held at 2.3.
    position.x = Clamp(position.x + Time::Delta() * slideSpeed * (slideDirectionRight ? 1 : -1), slideRange.x, slideRange.y);
    // Only the limit ahead turns it, or a frame that hardly moves it would turn it back into the limit that it is leaving.
    if (IsEqual(position.x, slideDirectionRight ? slideRange.y : slideRange.x)) slideDirectionRight = !slideDirectionRight;
    Owner().SetLocalPosition(position);
}

bool Gate::IsArmored() const { return gateArmor() && gateArmor()->IsActive(); }

void Gate::OnGateShot(float damage) {
    // With shootIncrease 1, a gate at -3 goes to -1 after a hit of 2 and to 1 after the next, when
    // it changes to the positive look.
    gateValue += shootIncrease * damage;
    UpdateVisualInGame();
    const bool givesArms = isArmGate || isAddArmGate;
    if (givesArms) UpdateMainBar();
    Punch(givesArms ? gateMainPart : scaleAnimationRoot);
}

void Gate::Punch(Ref<GameObject> part) {
    tween::Kill(part);
    // Back to full size first: a hit during the last pulse would otherwise start from, and return
    // to, a scale that is still enlarged.
    part->SetLocalScale(1);
    tween::Scale(part, 1.05f, 0.075f).SetEase(Ease::OutSine).SetLoops(2, Loop::Yoyo);
}

void Gate::OnGateCollected(Ref<Player> player) {
    // Touches repeat, so the flag is set before any effect. An armoured gate returns without
    // setting it and can still be taken once the armour is gone.
    if (isCollected || isDisabled || IsArmored()) return;
    isCollected = true;
    SoundManager::PlayGateEnter();
    gateCollider->SetEnabled(false);
    tween::Kill(scaleAnimationRoot);
    collectParticles->Play();
    tween::LocalRotate(visualRoot, ToppledAngles, 0.2f).OnComplete(this, [this] { visualRoot->SetActive(false); });
    for (Ref<Gate> gate : groupGates)
        if (gate && gate != this) gate->DisableGate();

    if (const std::string text = ApplyEffect(*player); !text.empty()) player->ShowTextInfo(text);
    if (isArmGate) progressBarCanvas->SetActive(false);
}

std::string Gate::ApplyEffect(Player& player) {
    SessionData& run = *SessionData::Instance();
    switch (gateType) {
        case GateTypes::FireRate: run.SetFireRateLevel(run.FireRateLevel() + gateValue); break;
        case GateTypes::Range: run.SetRangeLevel(run.RangeLevel() + gateValue); break;
        case GateTypes::Power: run.SetPowerLevel(run.PowerLevel() + gateValue); break;
        case GateTypes::Time:
            // Stored in years but shown in the gate's own unit: 26 weeks add 26 / 52 = 0.5 years.
            run.SetWeaponYearLevel(run.WeaponYearLevel() + gateValue / UnitOf(timeType).perYear);
            return std::string(UnitOf(timeType).name) + " " + Signed(gateValue);
        case GateTypes::Arm: return GiveArms(player, sideGateLevel, LimbTypes(std::min(mainGateLevel, TopLevel())));
        // Here mainGateLevel is the number of arms, while in the case above it is their level,
        // capped by TopLevel().
        case GateTypes::AddArm: return GiveArms(player, mainGateLevel, LimbTypes::Type1);
        case GateTypes::Transformation: Transform(player); return "";
        case GateTypes::Currency: return "";
    }
    return TitleOf(gateType, timeType) + " " + Signed(gateValue);
}

void Gate::DisableGate() {
    if (isCollected) return;
    isDisabled = true;
    gateCollider->SetEnabled(false);
    tween::MoveY(Owner(), SunkY, 0.5f);
}
