/*
 * Adds pairing to the limb base: a main leg repeats its calls on its sibling, so callers address
 * the main leg alone. IsMainLeg is false for the sibling, which ends the forwarding after one
 * step.
 */
#include "player/limbs/LegController.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/wait/Wait.h"
#include "player/limbs/LimbVisualController.h"

void LegController::Init() {
    limbVisual->Init(isSiblingLeg);
    limbVisual->ShowLimb(IsActive());
    if (IsMainLeg()) siblingLegController->Init();
}

void LegController::UpdateLegVisual(LimbData data) {
    LimbBase::UpdateLegVisual(data);
    if (IsMainLeg()) siblingLegController->UpdateLegVisual(data);
}

void LegController::StartRun(bool isInstant) {
    LimbBase::StartRun(isInstant);
    // The sibling takes its run pose at once, whatever was asked of the main leg. The main leg
    // returns here, so the shift below is for a leg that has none to pass on to.
    if (IsMainLeg()) return siblingLegController->StartRun(true);
    // A little ahead of its partner, so that the two do not look like mirror images.
    Wait::JustWait(this, 0.6f).OnComplete([this] { ChangeLocalZ(Owner(), Owner().LocalPosition().z + 0.2f); });
}

void LegController::SetClimbing(bool isClimbing) {
    if (IsMainLeg()) siblingLegController->SetClimbing(isClimbing);
    limbVisual->SetClimbing(isClimbing);
}

void LegController::OnPortalStart() {
    LimbBase::OnPortalStart();
    if (IsMainLeg()) siblingLegController->OnPortalStart();
}

void LegController::OnPortalEnd() {
    LimbBase::OnPortalEnd();
    if (IsMainLeg()) siblingLegController->OnPortalEnd();
}
