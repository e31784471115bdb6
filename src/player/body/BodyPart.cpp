/*
 * Shows a part of the body according to its limb slots: solid once any slot is unlocked, faded
 * while one is merely next in line. Init chooses the model, and StartRun moves the part to its
 * running pose, hides it if it is still locked and otherwise starts its bobbing.
 */
#include "player/body/BodyPart.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "player/body/BodyModel.h"
#include "progression/merge/LimbSlot.h"

bool BodyPart::IsUnlocked() const {
    return std::ranges::any_of(slots, [](const LimbSlot* slot) { return slot->IsUnlocked(); });
}

bool BodyPart::IsFaded() const {
    return std::ranges::any_of(slots, [](const LimbSlot* slot) { return slot->IsNextToUnlock(); });
}

void BodyPart::Init(int modelId, bool isArmGate) {
    // A part already shown as unlocked keeps its model.
    if (isActive) return;
    currentModelId = modelId;
    body::ShowOnly(models, modelId);
    // At an arm gate, a part with a slot next in line stays hidden.
    SetActive(isArmGate && IsFaded() ? false : IsUnlocked() || IsFaded());
}

void BodyPart::SetActive(bool active) {
    Owner().SetActive(active);
    if (!active) return;
    if (IsUnlocked()) isActive = true;
    SetMaterial();
}

// A faded part changes its own copies of the materials, so others that share them stay solid.
void BodyPart::SetMaterial() { models.at(size_t(currentModelId))->SetAlpha(IsUnlocked() ? 1 : 0.3f, IsUnlocked()); }

void BodyPart::Update() {
    if (IsUnlocked()) ChangeLocalY(limbsParent, Owner().LocalPosition().y);
}

void BodyPart::StartRun(bool isInstant) {
    body::TakeRunPose(Owner(), *originalPos, isInstant);
    SetActive(IsUnlocked());
    if (IsUnlocked()) StartRoutine(BobRoutine());
}

// Moves forward first, then swings without end between that place and an equal distance behind the
// centre.
Routine BodyPart::BobRoutine() {
    const float depth = body::PickBobDepth();
    co_await tween::LocalMove(bodyVisual, vec::Forward * depth, 0.5f);
    co_await GetWaitRandom(0, 1);
    tween::LocalMove(bodyVisual, vec::Back * depth, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo);
}

void BodyPart::ScaleEffect(float delay) { body::Pulse(Owner(), delay); }
