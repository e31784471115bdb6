/*
 * Forwards a limb's start, look and effects to its tail animator, and gives the subclass a hook
 * for its own part.
 */
#include "player/mini/MiniLimbBase.h"

#include "framework/wait/Wait.h"
#include "player/LegTypeDatabase.h"
#include "player/mini/MiniTailAnimatorController.h"

void MiniLimbBase::StartRun() {
    Wait::JustWait(this, 0.05f).OnComplete([this] {
        tailAnimator->StartRun();
        OnStartRun();
    });
}

// The hook runs before legTypeData is replaced, so an override still finds the previous data
// there.
void MiniLimbBase::UpdateLegVisual(LimbTypes type) {
    OnUpdateLegVisual(type);
    legTypeData = LegTypeDatabase::GetData(type);
    tailAnimator->UpdateVisual(legTypeData);
}

void MiniLimbBase::OnLevelUp() { tailAnimator->LevelUpEffect(); }

void MiniLimbBase::OnCreation() { tailAnimator->CreationEffect(); }
