/*
 * Shows the limb being dragged and flies it back to a slot when it is not placed. The current type
 * doubles as the state: None means an empty cursor. A flight runs as a routine with a stored
 * callback, and both its natural end and an early stop go through CompleteReturnLeg, so the
 * callback runs once either way.
 */
#include "progression/merge/CursorLegs.h"

#include "platform/canvas/Image.h"
#include "platform/device/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"

void CursorLegs::Start() {
    heldArmVisual->Init();
    DeactivateCursorLeg();
}

Vec3 CursorLegs::RayTargetPoint() const { return badge.levelImage->Owner().Position(); }

// Falls back to the present position, so a drag towards the sky leaves the limb where it is.
Vec3 CursorLegs::GetMouseWorldPos() const {
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    // A ray above the horizon never meets the plane.
    if (ray.direction.y >= 0) return Owner().Position();
    // Solves for the distance at which the ray reaches the height uiYPos: from y = 10 with
    // direction y = -0.5 to a plane at 2, (2 - 10) / -0.5 = 16.
    return ray.PointAt((uiYPos - ray.origin.y) / ray.direction.y) + vec::Forward * zOffset;
}

void CursorLegs::SetLegType(LimbTypes level) {
    currentLegType = level;
    heldArmVisual->UpdateLegVisual(LimbManager::Instance()->GetData(level));
    badge.Show(level);
}

void CursorLegs::DragTheLeg() { Owner().SetPosition(GetMouseWorldPos()); }

void CursorLegs::ReturnAndDeactivateCursorLeg(Vec3 targetPos, Action callback) {
    BeginReturn(targetPos, std::move(callback), false);
}

void CursorLegs::ReturnAndDeactivateCursorLegOnFailMerge(Vec3 targetPos, Action callback) {
    BeginReturn(targetPos, std::move(callback), true);
}

void CursorLegs::BeginReturn(Vec3 targetPos, Action callback, bool shakeFirst) {
    // Finishes an earlier flight first; otherwise its callback would be overwritten and its limb
    // would never land.
    CompleteReturnLeg();
    onComplete = std::move(callback);
    returnLegRoutine = StartRoutine(ReturnFlight(targetPos, shakeFirst));
}

Routine CursorLegs::ReturnFlight(Vec3 targetPos, bool shakeFirst) {
    if (shakeFirst) co_await tween::ShakePosition(Owner(), 0.1f, Vec3(0.3f), 3);
    co_await tween::Move(Owner(), targetPos, 0.25f).SetEase(Ease::OutSine);
    CompleteReturnLeg();
}

void CursorLegs::CompleteReturnLeg() {
    returnLegRoutine.Stop();
    tween::Kill(Owner());
    // The callback is taken out before it runs, so IsReturning is already false and a nested call
    // finds nothing to complete. The cursor is emptied first, so the limb is not in the hand and
    // in a slot at the same time. Without a flight nothing happens here.
    if (const Action callback = std::exchange(onComplete, nullptr)) {
        DeactivateCursorLeg();
        callback();
    }
}
