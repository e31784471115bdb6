/*
 * Turns level changes into limb visuals and body length, and reduces the arms and legs to single
 * figures for range, power and speed. A level change goes through `UpdateLimb`, which finds the
 * place by id, hands it the catalogue data and lets `CheckBody` measure the body again. Gates fill
 * places whose arm is not active, while hits pick among the active ones. `Init` has to run before
 * the calls that walk `allLimbs`, because that list is filled there.
 */
#include "player/LimbManager.h"

#include "framework/wait/Wait.h"
#include "game/bonus/BonusLevelManager.h"
#include "player/body/BodyController.h"
#include "player/limbs/ArmController.h"
#include "player/limbs/LegController.h"
#include "services/effects/PostProcessingManager.h"

namespace {

constexpr int MaxStretchLevel = 3;
constexpr float RangeWithoutArms = 6;
constexpr float SlimeTrailSeconds = 3;

}  // namespace

std::vector<Ref<ArmController>> LimbManager::ActiveArms() const {
    std::vector<Ref<ArmController>> arms;
    std::ranges::copy_if(armControllers, std::back_inserter(arms), [](const ArmController* arm) { return arm->IsActive(); });
    return arms;
}

Ref<ArmController> LimbManager::FirstEmptyArm() const {
    for (Ref<ArmController> arm : armControllers)
        if (!arm->IsActive()) return arm;
    return nullptr;
}

// On equal health the arm listed first wins, as only a strictly lower value replaces it. Empty
// when no arm is active.
Ref<ArmController> LimbManager::WeakestArm() const {
    Ref<ArmController> weakest;
    for (Ref<ArmController> arm : ActiveArms())
        if (!weakest || arm->CurrentHealth() < weakest->CurrentHealth()) weakest = arm;
    return weakest;
}

// Searches the two source lists rather than `allLimbs`, which is why it does not depend on `Init`.
// Legs come first, so ids must be unique across both lists.
Ref<LimbBase> LimbManager::FindLimb(int id) const {
    for (Ref<LegController> leg : legControllers)
        if (leg->limbId == id) return leg;
    for (Ref<ArmController> arm : armControllers)
        if (arm->limbId == id) return arm;
    return nullptr;
}

// Bonuses multiply: two legs at 1.1 and 1.2 give 1.32. Without legs the result is 1.
float LimbManager::MoveSpeedMultiplier() const {
    float product = 1;
    for (Ref<LegController> leg : legControllers) product *= leg->MoveSpeedMultiplier();
    return product;
}

float LimbManager::TotalArmPower() const {
    float sum = 0;
    for (Ref<ArmController> arm : ActiveArms()) sum += arm->CurrentDamage();
    return sum;
}

// The fallback is not a minimum: arms reaching 4 and 5 give 5, and 6 is returned only when no arm
// is active.
float LimbManager::MaxRange() const {
    std::optional<float> longest;
    for (Ref<ArmController> arm : armControllers)
        if (arm->IsActive()) longest = std::max(longest.value_or(0), arm->MaxMovementDistance());
    return longest.value_or(RangeWithoutArms);
}

void LimbManager::Init() {
    allLimbs.assign(legControllers.begin(), legControllers.end());
    allLimbs.insert(allLimbs.end(), armControllers.begin(), armControllers.end());
    for (Ref<ArmController> arm : armControllers) arm->Init();
    for (Ref<LegController> leg : legControllers) leg->Init();
}

void LimbManager::UpdateLimb(int id, LimbTypes type) {
    const Ref<LimbBase> limb = FindLimb(id);
    if (!limb) return Log::Error("Limb not found  id: {0}", id);
    limb->UpdateLegVisual(GetData(type));
    CheckBody();
}

void LimbManager::CheckBody() {
    // Until then the merge area decides how long the body is.
    if (!runStarted) return;
    // Active limbs with stretch levels 1, 2 and 5 give 5, which is capped to 3. With no active
    // limb the body gets level 0.
    int level = 0;
    for (Ref<LimbBase> limb : allLimbs)
        if (limb->IsActive()) level = std::max(level, limb->bodyStretchLevel);
    bodyController->UpdateVisual(std::min(level, MaxStretchLevel));
}

// The flag is set before the limbs start, so a `CheckBody` call made during their start would
// already reach the body.
void LimbManager::StartRun(bool isInstant) {
    runStarted = true;
    for (Ref<LimbBase> limb : allLimbs) limb->StartRun(isInstant);
}

void LimbManager::Attack() {
    for (Ref<ArmController> arm : armControllers) arm->CheckAttack();
}

void LimbManager::AddArmFromGate(LimbTypes type, bool useColorEffect) {
    BonusLevelManager::Instance()->QuestAdvanced(QuestType::CollectArms, 1);
    const Ref<ArmController> arm = FirstEmptyArm();
    if (!arm) return Log::Info("No available slot for arm");
    UpdateLimb(arm->limbId, type);
    arm->OnCreation(useColorEffect);
}

// The level is settled once, over legs and arms alike: legs at Type2 and an arm at Type4 ask for
// two Type4 arms. Each call looks for its own empty place.
void LimbManager::Add2PowerfulArms() {
    PostProcessingManager::Instance()->PlayAddArmEffect();
    LimbTypes best = LimbTypes::Type1;
    for (Ref<LimbBase> limb : allLimbs) best = std::max(best, limb->Level());
    AddArmFromGate(best, true);
    AddArmFromGate(best, true);
}

// Unlike an ordinary gate, this one overwrites the weakest arm when no place is free. It gives up
// only if there are no arm places at all.
void LimbManager::AddArmFromTransformationGate(LimbTypes type) {
    Ref<ArmController> arm = FirstEmptyArm();
    if (!arm) arm = WeakestArm();
    if (!arm) return;
    // The old level has to be noted before `UpdateLimb` replaces it.
    transformationDatas.push_back({arm->limbId, arm->Level()});
    UpdateLimb(arm->limbId, type);
    arm->OnCreation(false);
}

// An arm that went from Type2 to Type5 to Type7 has Type2 and Type5 on the list, so it is set to
// Type5 and then Type2.
void LimbManager::ResetTransformation() {
    // Last first, so that an arm that was picked twice ends at its own level.
    for (; !transformationDatas.empty(); transformationDatas.pop_back())
        UpdateLimb(transformationDatas.back().LimbId, transformationDatas.back().OldType);
}

std::optional<ArmHitData> LimbManager::HitArm(float damage) {
    // Past this check at least two arms are active, so `WeakestArm` cannot come back empty.
    if (ActiveArmCount() < 2) return std::nullopt;
    const Ref<ArmController> arm = WeakestArm();
    const ArmHitData hit = arm->TakeDamage(damage);
    if (hit.IsDead()) UpdateLimb(arm->limbId, LimbTypes::None);
    return hit;
}

void LimbManager::SetClimbing(bool isClimbing) {
    for (Ref<LegController> leg : legControllers) leg->SetClimbing(isClimbing);
    for (Ref<ArmController> arm : armControllers) arm->SetClimbing(isClimbing);
}

void LimbManager::OnPortalStart() {
    for (Ref<LimbBase> limb : allLimbs) limb->OnPortalStart();
}

void LimbManager::OnPortalEnd() {
    for (Ref<LimbBase> limb : allLimbs) limb->OnPortalEnd();
}

void LimbManager::PlaySlimeParticle() {
    canPlaySlimyParticle = true;
    Wait::JustWait(this, SlimeTrailSeconds).OnComplete([this] { canPlaySlimyParticle = false; });
}
