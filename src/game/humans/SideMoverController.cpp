/*
 * Moves the root sideways one weave at a time: a routine tweens it to a random spot, pauses and
 * ends, and the next HandleSideMovement call starts another. The lean is worked out apart from
 * that, from the change in the root's x between calls. Escaping and failing stop the weave first,
 * so that it no longer moves the root.
 */
#include "game/humans/SideMoverController.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/ufo/UfoBonus.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

constexpr float LeastLean = 0.001f;
constexpr float LeanRate = 10;

}  // namespace

void SideMoverController::Start() {
    xMultiplier = Random::Value() > 0.5f ? 1 : -1;
    prevX = prevTarget = RootX();
}

void SideMoverController::HandleSideMovement() {
    if (!sideMovementRoutine.IsRunning()) sideMovementRoutine = StartRoutine(SideMovementRoutine());
}

Routine SideMoverController::SideMovementRoutine() {
    xMultiplier = -xMultiplier;
    sideTimer = MinMaxRandom(sideDelayMinMax);
    prevTarget = RootX();
    // From x 2, a move of 3 to the right wants 5; on a road with a half range of 4, the clamp
    // below stops it at 4.
    const float wanted = prevTarget + MinMaxRandom(sideMovementMinMax) * xMultiplier;
    const float limit = SettingsManager::GameSettings().RoadHalfRange;
    // In a UFO section it keeps to the deck, which may lie beside the road.
    const Ref<UfoBonus> section = GetComponentInParent<UfoBonus>();
    const Vec2 range = section ? section->XRange() : Vec2(-limit, limit);

    sideMovementTween.Kill();
    sideMovementTween = tween::MoveX(sideMovementRoot, Clamp(wanted, range.x, range.y), MinMaxRandom(sideSpeedMinMax));
    co_await sideMovementTween.SetSpeedBased().SetEase(Ease::InSine);
    co_await Seconds(sideTimer);
}

void SideMoverController::HandleRotation(float xDiff) {
    // At the default sensitivity, 0.05 sideways in a frame gives a lean of 1, the most that the
    // clamp below allows: about 27 degrees against a forward part of 2.
    const float lean = rotationSensitivity * xDiff;
    if (std::abs(lean) > LeastLean)
        rotationDirX = Lerp(rotationDirX, lean, Time::Delta() * rotationAddRate);
    else
        rotationDirX = MoveTowards(rotationDirX, 0, Time::Delta() * rotationFadeRate);
    rotationDirX = Clamp(rotationDirX, -1, 1);

    const Quat target = LookRotation({rotationDirX, 0, rotationDirZ});
    rotateRoot->SetRotation(Lerp(rotateRoot->Rotation(), target, Time::Delta() * LeanRate));
}

void SideMoverController::HandleRotationBySidePos() { HandleRotation(RootX() - std::exchange(prevX, RootX())); }

// The first call after a weave sees the whole way moved since that weave began, later ones the way
// since the last call.
void SideMoverController::EscapeRotate() { HandleRotation(RootX() - std::exchange(prevTarget, RootX())); }

void SideMoverController::EscapeSideMovement(bool) { StopWeaving(); }

void SideMoverController::FailSideMovement(float duration, float targetX) {
    StopWeaving();
    // StopWeaving has just set the sign to the side it is on: at x -0.5, a targetX of 3 leads to
    // -3. Exactly 0 counts as left.
    sideMovementTween = tween::MoveX(sideMovementRoot, xMultiplier * targetX, duration).SetEase(Ease::OutSine);
}

void SideMoverController::StopWeaving() {
    xMultiplier = RootX() > 0 ? 1 : -1;
    KillAnimations();
}

void SideMoverController::KillAnimations() {
    sideMovementRoutine.Stop();
    sideMovementTween.Kill();
}

float SideMoverController::RootX() const { return sideMovementRoot->Position().x; }
