#pragma once

#include "platform/scene/GameObject.h"

class FabrikSolver;
class LimbVisualController;
class ParticleSystem;

/// Moves a tentacle leg's foot: it stays planted until it lags or drifts too far, then the leg draws in and plants it anew.
class LimbLegController : public Component {
public:
    static constexpr float radiusMin = 1.5f;
    static constexpr float radiusMax = 3.5f;

    /// The foot point, which is the solver's target.
    Ref<GameObject> target;
    /// The foot hangs under it while it moves with the body, and its lag is measured from here.
    Ref<GameObject> targetParent;
    /// The rest point, round which new foot spots are drawn.
    Ref<GameObject> targetGhost;
    Ref<LimbVisualController> limbVisualController;
    Ref<FabrikSolver> ikSolver;
    Ref<ParticleSystem> slimeParticle;
    /// When given, its local height is that of the ground, for a body that can be lifted onto a deck.
    Ref<GameObject> liftRoot;

    bool IsShrinking() const;
    bool CanMoveStart() const;
    Vec3 GetRandomizeTargetPos() const;

    void Init(bool isSiblingLimb);
    void StartMove() { StartRoutine(StartMoveRoutine()); }
    void MoveLeg();
    void StopMoveRoutine() { moveLegRoutine.Stop(); }
    void ResetTarget();
    void RandomizeTargetPos();
    void OnPortalStart();
    void OnPortalEnd();
    void SetClimbing(bool isClimbing);

private:
    void Update() override;

    Vec3 RandomOffset() const;
    float GroundHeight() const { return liftRoot ? liftRoot->LocalPosition().y : 0; }
    void PlantFoot();
    void FitChain();
    Routine StartMoveRoutine();
    Routine MoveLegRoutine();
    Routine ClimbRoutine();

    float currentRadius = radiusMin;
    bool isRight = false;
    bool updateLength = false;
    bool climbing = false;
    bool isFlying = false;
    RoutineHandle moveLegRoutine;
};
