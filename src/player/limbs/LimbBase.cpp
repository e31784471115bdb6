/*
 * Remembers which limb a place holds, if any, and passes events on to the limb's visual.
 */
#include "player/limbs/LimbBase.h"

#include "player/body/BodyModel.h"
#include "player/limbs/LimbVisualController.h"

void LimbBase::UpdateLegVisual(LimbData data) {
    limbTypeData = std::move(data);
    // Reads the member, because the parameter has just been moved from.
    limbVisual->UpdateVisual(limbTypeData);
}

void LimbBase::StartRun(bool isInstant) {
    limbVisual->StartRun();
    body::TakeRunPose(Owner(), *originalPosition, isInstant);
}

void LimbBase::OnLevelUp() { limbVisual->LevelUpEffect(); }

void LimbBase::OnCreation(bool useColorEffect) { limbVisual->CreationEffect(useColorEffect); }

void LimbBase::OnPortalStart() { limbVisual->OnPortalStart(); }

void LimbBase::OnPortalEnd() { limbVisual->OnPortalEnd(); }
