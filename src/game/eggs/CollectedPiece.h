#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// The part of an egg that is seen, which grows and turns.
class CollectedPieceVisual : public Component {
public:
    Vec3 startSize{0.6f};
    Vec3 flyingSize{1};
    /// Seconds of the grow-in.
    float sizeUpDuration = 0.25f;
    /// Seconds in which it grows to its flying size.
    float flyToConveyorDuration = 0.5f;

    Event<> OnStartSizeSetComplete;

    void SetStartSize();
    void SetFlyToConveyorSize();
};

/// An egg: it pops up, flies to the conveyor and rides it to the next arm gate.
class CollectedPiece : public Component {
public:
    /// Where the middle of the conveyor runs.
    static constexpr float ConveyorX = -6;

    /// Units a second.
    float speedAtConveyor = 30;
    Ref<CollectedPieceVisual> collectedPieceVisual;
    Ref<ParticleSystem> particle;
    /// Seconds of the flight.
    float flyToConveyorDuration = 0.5f;
    /// Added to the point where it is dropped.
    Vec3 startOffset{0, 0.5f, -0.5f};
    /// How far the arc rises above the middle of its way.
    float controlPointHeightOffset = 2.5f;
    /// What it adds to the arm gate's eggs.
    float armGateManipulateValue = 1;

    /// Starts it from where it has been put.
    void Init();
    void FlyToConveyor();
    bool IsOnConveyor() const { return isFlyToConveyor; }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    bool isFlyToConveyor = false;
};
