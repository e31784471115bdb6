#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// The part of an egg that is seen, which grows and turns.
class CollectedPieceVisual : public Component {
public:
    Event<> OnStartSizeSetComplete;

    void SetStartSize();
    void SetFlyToConveyorSize();
};

/// An egg: it pops up, flies to the conveyor and rides it to the next arm gate.
class CollectedPiece : public Component {
public:
    static constexpr float FlyToConveyorDuration = 0.5f;
    /// Where the middle of the conveyor runs.
    static constexpr float ConveyorX = -6;

    float speedAtConveyor = 30;
    Ref<CollectedPieceVisual> collectedPieceVisual;
    Ref<ParticleSystem> particle;

    /// Starts it from where it has been put.
    void Init();
    void FlyToConveyor();
    bool IsOnConveyor() const { return isFlyToConveyor; }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool isFlyToConveyor = false;
};
