/*
 * Gives the mini alien's arm its range, speed and choice of targets, and starts the shared reach
 * when something lies ahead. `Init` must come first, since it sets the player that the size is
 * read from and the layers to look for.
 */
#include "player/mini/MiniArmController.h"

#include "game/flow/SessionData.h"
#include "game/humans/Human.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/physics/Physics.h"
#include "player/mini/MiniPlayer.h"
#include "player/mini/MiniTailAnimatorController.h"

namespace {

constexpr float FullSizeReach = 15;

}  // namespace

float MiniArmController::Size() const { return miniPlayer->sideMovementRoot->WorldScale().x; }

float MiniArmController::MaxMovementDistance() const {
    // At size 0.5 with a range multiplier of 1.2 the reach is 15 * 0.5 * 1.2 = 9. Without limb
    // data the multiplier is 1.
    return FullSizeReach * Size() * (legTypeData ? legTypeData->BonusAttackRangeMultiplier : 1);
}

float MiniArmController::ArmReachSpeed() const {
    return SessionData::CurrentFireRate() * (legTypeData ? legTypeData->BonusAttackRateMultiplier : 1);
}

ChainAnimator& MiniArmController::Chain() const { return *tailAnimator->chainAnimator; }

bool MiniArmController::WantsHuman(const Human& human) const {
    return ReachingArm::WantsHuman(human) && !human.IsEscapeFinished() && !human.IsTargeted();
}

void MiniArmController::Init(Ref<MiniPlayer> owningPlayer, LimbData data, Ref<GameObject> catchPoint) {
    miniPlayer = owningPlayer;
    legTypeData = std::move(data);
    eggPoint = catchPoint;
    tailAnimator->StartIdle();
    layerMask = reachMask = {"Gate", "EndRoadBlock", "Human", "Barricade"};
}

// Looks from the rest point with the radius and range of the reach itself, so the arm sets off
// only for something within its range. Once the game is finished no new reach starts, but one
// under way still comes home.
void MiniArmController::HandleFrontSensor() {
    if (isCompleted || isArmBusy) return;
    if (physics::SphereCast(RestPoint().Position(), Radius(), vec::Forward, MaxMovementDistance(), layerMask)) {
        MoveArm();
    } else {
        tailAnimator->SetIdle();
    }
}

void MiniArmController::OnReachStart() { tailAnimator->SetNormal(); }

void MiniArmController::OnRest() { tailAnimator->SetIdle(); }
