/*
 * Moves an egg through stages chained by callbacks: its visual grows from nothing, then the egg
 * flies an arc to the conveyor while the visual turns and grows further, and then `Update` carries
 * it forward. `Init` starts the chain, and adds its handler before the visual begins to grow. A
 * trigger ends the ride by switching the egg off; if that trigger is the conveyor's, its gate is
 * given the egg's value first.
 */
#include "game/eggs/CollectedPiece.h"

#include "game/gates/Gate.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr float RideHeight = 0.35f;
constexpr float LandsAhead = 8;

}  // namespace

void CollectedPieceVisual::SetStartSize() {
    Owner().SetLocalEuler({90, 0, 0}).SetLocalScale(0);
    tween::Scale(Owner(), startSize, sizeUpDuration).SetEase(Ease::OutBack).OnComplete(this, [this] {
        OnStartSizeSetComplete.Raise();
    });
}

void CollectedPieceVisual::SetFlyToConveyorSize() {
    tween::LocalRotate(Owner(), vec::Zero, 0.2f, RotateMode::Beyond360);
    tween::Scale(Owner(), flyingSize, flyToConveyorDuration).SetEase(Ease::OutBack);
}

void CollectedPiece::Init() {
    FeedbackManager::PlayEggDrop();
    particle->Emit(3);
    particle->Play();
    Owner().Translate(startOffset);
    collectedPieceVisual->OnStartSizeSetComplete.Add(this, [this] {
        FlyToConveyor();
        collectedPieceVisual->SetFlyToConveyorSize();
    });
    collectedPieceVisual->SetStartSize();
}

void CollectedPiece::FlyToConveyor() {
    const Vec3 start = Owner().Position();
    const Vec3 destination{ConveyorX, RideHeight, start.z + LandsAhead};
    // With the default offset, an egg at height 0.35 and z 10 passes a middle point at height 2.85
    // and z 14, and lands at z 18.
    const Vec3 top = (start + destination) / 2 + vec::Up * controlPointHeightOffset;
    tween::Path(Owner(), {start, top, destination}, flyToConveyorDuration).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        isFlyToConveyor = true;
        collectedPieceVisual->OnStartSizeSetComplete.Remove(this);
    });
}

void CollectedPiece::Update() {
    if (isFlyToConveyor) Owner().Translate(vec::Forward * (speedAtConveyor * Time::Delta()));
}

void CollectedPiece::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("ConveyorCollider"))
        other.AttachedRigidbody()->GetComponent<Gate>()->OnCollectedPieceReach(armGateManipulateValue);
    else if (!other.Owner().HasTag("CollectedPieceDestroyer"))
        return;
    Owner().SetActive(false);
}
