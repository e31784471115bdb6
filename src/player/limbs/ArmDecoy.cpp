/*
 * Throws a single reusable body from the place where an arm was lost, dressed as that arm, and
 * blanks it after three seconds. A new drop stops the earlier routine first, whose ending would
 * otherwise blank the new arm too soon.
 */
#include "player/limbs/ArmDecoy.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "platform/physics/Rigidbody.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"

void ArmDecoy::UpdateArm(LimbTypes limbType) { heldArmVisual->UpdateLegVisual(LimbManager::Instance()->GetData(limbType)); }

void ArmDecoy::DropArm(const GameObject& dropPoint, LimbTypes limbType) {
    dropArmRoutine.Stop();
    dropArmRoutine = StartRoutine(DropArmRoutine(dropPoint.Position(), dropPoint.Rotation(), limbType));
}

Routine ArmDecoy::DropArmRoutine(Vec3 position, Quat rotation, LimbTypes limbType) {
    rb->SetKinematic(true);
    UpdateArm(limbType);
    rb->Owner().SetPosition(position).SetRotation(rotation);
    // Dynamic again only once it is in place, and before the velocities are set.
    rb->SetKinematic(false);
    rb->SetVelocity({MinMaxRandom(flySpeedXMinMax), MinMaxRandom(flySpeedYMinMax), MinMaxRandom(flySpeedZMinMax)});
    rb->SetAngularVelocity(RandomMinus(Vec3(minMaxAngularVelocity)));
    co_await Seconds(3);
    UpdateArm(LimbTypes::None);
    rb->SetKinematic(true);
}
