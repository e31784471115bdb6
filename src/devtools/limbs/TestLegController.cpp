/*
 * Draws a leg in and lets it reach out again from inspector buttons, and swaps a limb's mesh by
 * level. Drawing in switches IK and the animator off; the end of reaching out switches them back
 * on.
 */
#include "devtools/limbs/TestLegController.h"

#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "player/LegTypeDatabase.h"
#include "player/limbs/LimbBoneController.h"

void TestLegController::ShrinkTail() {
    limbBoneController->Shrink();
    SetAlive(false);
}

void TestLegController::UnShrinkTail() {
    // Relative, so the alien moves 2 units on from where it stands, over 10 seconds, while the
    // routine below runs alongside.
    tween::MoveZ(alien, 2, 10).SetRelative();
    StartRoutine(UnShrinkRoutine());
}

Routine TestLegController::UnShrinkRoutine() {
    ikTarget->SetPosition(targetFootPoint->Position());
    co_await limbBoneController->UnShrinkTargeted(targetSolver);
    // Has to follow the wait, so that IK and the animator take over only when the limb has
    // finished reaching out.
    SetAlive(true);
}

void TestLegController::SetAlive(bool alive) {
    tailAnimator->useIk = alive;
    tailAnimator->amount = alive ? 1 : 0;
    animator->SetEnabled(alive);
}

void TestLegController::Inspect(Inspector& inspector) {
    if (inspector.Button("ShrinkTail")) ShrinkTail();
    if (inspector.Button("UnShrinkTail")) UnShrinkTail();
}

void TestLimbChanger::ChangeLeg() {
    const LimbData data = LegTypeDatabase::GetData(legType);
    const LimbType kind = isArm ? LimbType::Arm : LimbType::Leg;
    const Ref<SkinnedMeshRenderer> renderer = GetComponentInChildren<SkinnedMeshRenderer>();
    // A level without data clears the mesh and leaves the old materials in place.
    renderer->mesh = data ? data->GetMesh(kind) : nullptr;
    if (data) renderer->SetSharedMaterials(data->GetMainMaterials(kind));
}

void TestLimbChanger::Inspect(Inspector& inspector) {
    inspector.Field("isArm", isArm);
    if (inspector.Enum("legType", legType, {LimbTypeNames.begin(), LimbTypeNames.end()})) ChangeLeg();
}
