/*
 * Readies the limbs of one mini alien and then drives its legs for as long as the routines run.
 * Init stores the player first, because the arms are set up from it, and splits the legs into two
 * alternating groups. Each group has its own endless routine that prompts its legs once a frame.
 */
#include "player/mini/MiniLimbManager.h"

#include "game/flow/TransformHolder.h"
#include "platform/core/Random.h"
#include "player/LegTypeDatabase.h"
#include "player/mini/MiniArmController.h"
#include "player/mini/MiniPlayer.h"

void MiniLimbManager::Init(Ref<MiniPlayer> owningPlayer) {
    player = owningPlayer;
    for (Ref<MiniArmController> arm : armControllers)
        arm->Init(player, LegTypeDatabase::GetData(LimbTypes::Type1), player->eggSpawnPoint);

    TransformHolder::Instance()->AddIkTarget(legTargetParents);
    LegGroupType group = LegGroupType::GrA;
    for (Ref<MiniLegController> leg : legControllers) {
        leg->Init(legTargetParents, group, this);
        // Group B starts ahead and group A does not, each by a random ratio, so the legs begin out
        // of step. Four legs become A, B, A, B.
        leg->MoveInstant(group == LegGroupType::GrB, Random::Range(0.5f, 1.5f));
        group = group == LegGroupType::GrA ? LegGroupType::GrB : LegGroupType::GrA;
    }
    StartRoutine(LegRoutine(LegGroupType::GrA));
    StartRoutine(LegRoutine(LegGroupType::GrB));
    for (Ref<MiniLegController> leg : legControllers) leg->StartRun();
}

Routine MiniLimbManager::LegRoutine(LegGroupType group) {
    for (;;) {
        for (Ref<MiniLegController> leg : legControllers) {
            if (leg->legGroupType != group) continue;
            leg->SetCanMove(true);
            leg->HandleMoveLeg();
        }
        // Without this wait the endless loop would never hand control back.
        co_await NextFrame();
    }
}

void MiniLimbManager::OnGameFinished() {
    for (Ref<MiniArmController> arm : armControllers) arm->OnGameFinished();
}
