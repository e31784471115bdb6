/*
 * Translates what a human does into animator parameters and triggers. `Init` draws the random look
 * once and remembers the run style, from which `LerpToRegularRun` later blends away. Speeds arrive
 * in world units and pass through `StrideSpeed` before they reach the animator.
 */
#include "game/humans/HumanAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace {

namespace id {
constexpr AnimatorId RunType = "RunType", IdleType = "IdleType", Reverse = "Reverse", RunSpeed = "RunSpeed";
constexpr AnimatorId Run = "Run", Startle = "Startle", Sit = "Sit", GetCaught = "GetCaught";
constexpr AnimatorId Terrify = "Terrify", TerrifyStartFrame = "TerrifyStartFrame", TerrifyMirrorState = "TerrifyMirrorState";
constexpr AnimatorId Attack = "Attack", AttackType = "AttackType", AttackSpeed = "AttackSpeed";
}  // namespace id

constexpr float MaxStrideSpeed = 10;
constexpr float RunStyleFadeSeconds = 0.5f;

}  // namespace

void HumanAnimationController::Init() {
    // The upper end of an integer draw is exclusive, so the + 1 lets the last style come up too.
    // The order of the enum gives the parameter its values, 0 to 2.
    currentRunType = float(Random::Range(0, int(RunType::GoofyRun) + 1));
    animator->SetFloat(id::RunType, currentRunType);
    animator->SetFloat(id::IdleType, float(Random::Range(0, int(IdleType::Dancing) + 1)));
    animator->SetFloat(id::Reverse, float(Random::Range(0, 2)));
}

void HumanAnimationController::Run() { animator->SetTrigger(id::Run); }

void HumanAnimationController::SetRunSpeed(float speed) { animator->SetFloat(id::RunSpeed, StrideSpeed(speed)); }

void HumanAnimationController::LerpToRegularRun() {
    // Style 2 slides down to 1 and style 0 up to 1 within half a second, so the run changes
    // without a jump.
    tween::Value(this, currentRunType, float(RunType::RegularRun), RunStyleFadeSeconds, [this](float runType) {
        animator->SetFloat(id::RunType, runType);
    }).SetEase(Ease::InOutSine);
}

void HumanAnimationController::GetCaught() { animator->SetTrigger(id::GetCaught); }

void HumanAnimationController::Sit() { animator->SetTrigger(id::Sit); }

void HumanAnimationController::Startle() { animator->SetTrigger(id::Startle); }

void HumanAnimationController::Terrify() {
    // Start frame and mirroring are set before the trigger, so that they are in place when the
    // pose begins. Drawing both keeps neighbours from moving in step.
    animator->SetFloat(id::TerrifyStartFrame, Random::Value());
    animator->SetBool(id::TerrifyMirrorState, Random::Range(0, 2) == 0);
    animator->SetTrigger(id::Terrify);
}

void HumanAnimationController::Attack(int attackType) {
    animator->SetFloat(id::AttackType, float(attackType));
    animator->SetTrigger(id::Attack);
}

void HumanAnimationController::SetAttackMoveSpeed(float speed) { animator->SetFloat(id::AttackSpeed, StrideSpeed(speed)); }

float HumanAnimationController::StrideSpeed(float speed) const {
    const float scale = animator->Owner().WorldScale().x;
    // A larger human covers more ground per stride and so needs a slower one: speed 6 at scale 1.5
    // gives 4. At scale 0.5 it would give 12 and is capped at 10. A scale of 0 takes the cap
    // instead of dividing.
    return scale > 0 ? std::min(speed / scale, MaxStrideSpeed) : MaxStrideSpeed;
}
