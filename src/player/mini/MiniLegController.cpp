/*
 * Walks the mini alien's legs, with a main leg passing its calls on to its sibling. A foot target
 * is left behind until it trails its ghost by more than half the alien's scale; `StepRoutine` then
 * draws it in and sets it down ahead. `isIkMoving` keeps a leg to one step at a time.
 */
#include "player/mini/MiniLegController.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/wait/Wait.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "player/mini/MiniLimbManager.h"
#include "player/mini/MiniPlayer.h"
#include "player/mini/MiniTailAnimatorController.h"

namespace {

// At a scale of 1.
constexpr float StepSeconds = 0.375f;
constexpr float LiftHeight = 0.5f;
constexpr float Stride = 3;

}  // namespace

float MiniLegController::Scale() const { return limbManager->OwningPlayer()->CurrentScale(); }

void MiniLegController::Init(Ref<GameObject> targetParent, LegGroupType group, Ref<MiniLimbManager> manager) {
    limbManager = manager;
    legGroupType = group;
    // The ghost takes the target's old parent, so this must come before the target is rehung.
    targetGhost->SetParent(target->Parent()).SetRotation(NoRotation);
    target->SetParent(targetParent);
    if (IsMainLeg()) siblingLegController->Init(targetParent, group, manager);
}

void MiniLegController::MoveInstant(bool isForward, float ratio) {
    // The shift grows with the square of the scale: a ratio of 1 at scale 2 moves the foot by 4.
    // The sibling goes the other way, which staggers the pair.
    target->Translate((isForward ? vec::Forward : vec::Back) * (ratio * Scale() * Scale()));
    if (IsMainLeg()) siblingLegController->MoveInstant(!isForward, Random::Range(0.5f, 1.5f));
}

void MiniLegController::SetCanMove(bool value) {
    canMove = value;
    if (IsMainLeg()) siblingLegController->SetCanMove(value);
}

void MiniLegController::OnUpdateLegVisual(LimbTypes type) {
    if (IsMainLeg()) siblingLegController->UpdateLegVisual(type);
}

void MiniLegController::OnStartRun() {
    tailAnimator->SetNormal();
    if (IsMainLeg()) siblingLegController->StartRun();
    if (isSiblingLeg) Wait::JustWait(this, 0.6f).OnComplete([this] { ChangeLocalZ(Owner(), Owner().LocalPosition().z + 0.5f); });
}

void MiniLegController::HandleMoveLeg() {
    // Comes before the early returns, so the sibling can step while this leg is busy.
    if (IsMainLeg()) siblingLegController->HandleMoveLeg();
    if (isIkMoving || !canMove) return;
    const Vec3 lag = targetGhost->Position() - target->Position();
    // A foot ahead of its ghost never steps. At scale 2 the lag must exceed 1.
    if (lag.z < 0 || Length(lag) * 2 <= Scale()) return;
    // Set before the routine's random wait, during which a second step could otherwise start.
    isIkMoving = true;
    StartRoutine(StepRoutine((StepSeconds + Random::Range(-0.1f, 0.25f)) * Scale()));
}

Routine MiniLegController::StepRoutine(float duration) {
    const float scale = Scale();
    const Ref<GameObject> centre = limbManager->OwningPlayer()->sideMovementRoot;
    co_await GetWaitRandom(0.05f * scale, 0.4f * scale);

    const Vec3 planted = target->Position();
    ChangeWorldY(targetYRoot, 0);
    const bool onRight = planted.x > centre->Position().x;
    // The end point follows the leg's root as it moves.
    co_await tween::Value(this, 0, 1, duration, [this, planted, scale](float t) {
        target->SetPosition(Lerp(planted, Owner().Position() + vec::Down * (0.2f * scale), t));
    });

    const Vec3 drawnIn = target->Position();
    const float half = duration / 2;
    // The lift outlasts the forward swing: with a duration of 0.4 the foot is over its spot at the
    // top after 0.2 seconds, then comes down for 0.2 while the routine waits.
    tween::LocalMoveY(targetYRoot, LiftHeight * scale, half).SetLoops(2, Loop::Yoyo).SetEase(Ease::OutSine);
    const Vec3 spot = Vec3(Random::Range(1.f, 1.5f) * (onRight ? -1.f : 1.f), 0, Stride) * scale;
    co_await tween::Value(this, 0, 1, half, [this, drawnIn, centre, spot](float t) {
        target->SetPosition(Lerp(drawnIn, centre->Position() + spot, t));
    });
    co_await Seconds(half);
    isIkMoving = false;
}
