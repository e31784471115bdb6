/*
 * Lines up a bonus section with its two portals, then listens to the entry portal to learn whether
 * the alien hits its obstacle or is lifted. Each handler removes itself when it first runs.
 */
#include "game/ufo/UfoBonus.h"

#include "game/humans/HumanGroup.h"
#include "game/ufo/UfoPortal.h"
#include "platform/scene/GameObject.h"

void UfoBonus::Start() {
    for (Ref<HumanGroup> group : humanGroups) group->SetUfoGroup(true);
    ufoPortalIn->SetUfoType(PortalType::In, this);
    ufoPortalOut->SetUfoType(PortalType::Out, this);
    ufoPortalIn->OnHitEvent.Add(this, &UfoBonus::OnHitPortalIn);
    ufoPortalIn->OnVacuumStartEvent.Add(this, &UfoBonus::OnEnteredPortalIn);

    const float middle = (xRange.x + xRange.y) / 2;
    // For an xRange of 6 to 12, both objects move to x 9.
    for (GameObject* object : {levelItemsParent.Get(), &ufoPortalOut->Owner()})
        object->Translate(vec::Right * (middle - object->Position().x));
    ufoPortalIn->SetEndPosX(middle);
    ufoPortalOut->SetEndPosX(0);
}

void UfoBonus::OnHitPortalIn() {
    ufoPortalIn->OnHitEvent.Remove(this);
    ufoPortalOut->CloseEndPos();
}

void UfoBonus::OnEnteredPortalIn() {
    ufoPortalIn->OnVacuumStartEvent.Remove(this);
    ufoPortalOut->CloseLevelElements();
}
