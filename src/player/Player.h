#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "framework/TarvoStateMachine.h"
#include "platform/core/Color.h"
#include "platform/tween/Tween.h"
#include "player/PlayerSensor.h"
#include "player/SteeringTilt.h"

class BodyController;
class Booster;
class GroundShadow;
class LimbManager;
class Obstacle;
class PlayerHealthBar;
class RangeIndicator;
class RoadPartHandler;
class Surface;
class TextInfo;
class UfoPortal;
struct ArmHitData;

/// The running alien, and the hub through which the road, the merge area and the interface reach it.
/// Its states and reactions are in Player.cpp, its motion in PlayerMovement.cpp.
class Player : public MonoSingleton<Player> {
public:
    enum class States { Intro, MainRun, EventRun, EndRun, Finish, UfoFinish, Climb };

    static constexpr float CharacterWidth = 2.84f;

    Color slowDownColor;
    Ref<::LimbManager> limbManager;
    Ref<RangeIndicator> rangeIndicator;
    Ref<::BodyController> bodyController;
    Ref<Collider> playerCollider;
    Ref<PlayerHealthBar> healthBar;
    Ref<PlayerSensor> playerSensor;
    Ref<GroundShadow> shadow;
    /// Its local x is the sideways position; its world position is where the alien really is.
    Ref<GameObject> sideMovementRoot;
    /// Carries the steering yaw and the finish spin.
    Ref<GameObject> rotateRoot;
    /// Carries the climb pitch, and the scale and height of flights.
    Ref<GameObject> ascendRoot;
    Ref<GameObject> eggSpawnPoint;
    Ref<GameObject> textInfoPoint;
    Ref<GameObject> enemyAimPoint;
    Ref<GameObject> miniPlayerPoint;
    Vec2 mergeAreaScaleFactorMinMax{1, 1.25f};
    bool drawGizmos = false;

    States CurrentState() const { return currentState; }
    /// Reads back at once; the state's work starts with the next frame. Nothing leaves `Finish` or `UfoFinish`.
    void SetCurrentState(States state);

    Ref<GameObject> CharacterPos() const { return sideMovementRoot; }
    Ref<::LimbManager> LimbManager() const { return limbManager; }
    Ref<::BodyController> BodyController() const { return bodyController; }
    Ref<GameObject> EnemyAimPoint() const { return enemyAimPoint; }
    Ref<GameObject> EggSpawnPoint() const { return eggSpawnPoint; }
    float MaxRange() const;
    float TotalPower() const;
    bool IsInUfoBonus() const { return isInUfoBonus; }
    bool IsAscending() const { return isAscending; }
    /// Units a second, before boosters and knock-back.
    float MovementSpeed() const;
    Vec3 CurrentVelocity() const { return vec::Forward * MovementSpeed(); }
    float MovementSpeedMultiplier() const { return movementSpeedMultiplier; }
    float TargetXPosition() const { return targetXPosition; }
    float LeftLimit() const { return leftLimit; }
    float RightLimit() const { return rightLimit; }
    bool CanMoveSideways() const { return canMoveSideways; }
    /// The wall face that the alien is on; null unless it climbs.
    const Surface* CurrentSurface() const;
    const Surface* GetTopSurface() const;

    void HitArmWithBullet(float damage);
    void SpeedUp(Ref<Booster> booster) { AddBooster(booster); }
    void SpeedDown(Ref<Booster> booster) { AddBooster(booster); }
    void SpeedDownWithSlimeEffect(Ref<Booster> booster);
    /// Throws the alien back; it is at full speed again after `slowDownDuration`.
    void SlowDown(float slowDownDuration, float cameraShakeDuration);
    void ShowTextInfo(const std::string& text, std::optional<Color> color = {});
    void SpawnMiniAlien();
    void CreateMiniAlien() { SpawnMiniAlien(); }
    void StopSideMovement() { canMoveSideways = false; }
    void StartSideMovement() { canMoveSideways = true; }
    /// 0 is the running size and 1 the largest that the merge area shows.
    void SetScaleRate(float rate);
    void OnClimbWallDetected(const PlayerSensor::Data& data);
    void AscendToTarget(Ref<UfoPortal> ufo);

    void DrawGizmos(Gizmos& gizmos) override;

private:
    static constexpr float ShakeStrength = 5;

    void Start() override { InitializeStates(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitializeStates();
    bool HasFinished() const { return currentState == States::Finish || currentState == States::UfoFinish; }
    void IntroStart();
    void IntroLoop();
    void IntroEnd() { UseRoadLimits(); }
    void EventRunStart() { StartRoutine(EventRoadRoutine()); }
    void MainRunStart();
    void MainRunLoop();
    void EndRunStart();
    void FinishStart() { StartRoutine(FinishRoutine()); }
    void UfoFinishStart() { StartRoutine(UfoFinishRoutine()); }
    void ClimbStart();
    void ClimbEnd();
    Routine EventRoadRoutine();
    Routine FinishRoutine();
    Routine UfoFinishRoutine();
    Routine BeamUpRoutine();
    Routine ClimbStartRoutine();
    Routine AscendRoutine(Ref<UfoPortal> ufo);
    /// Shrinks the alien and lifts it to a height; nothing steers or touches it from then on.
    Tween LiftOff(float height);
    void FeedRangeIndicator();
    void CountQuestTime();

    void EnterNextRoadPart();
    void HitObstacle(Obstacle& obstacle);
    void OnHitArm(const ArmHitData& hit);
    void LosePower(float powerDamage);
    Ref<TextInfo> ShowTextInfo(const std::string& text, float textWaitTime, std::optional<Color> color);

    void MoveForward();
    void MoveSideways();
    void MoveToCenter(float centerX);
    void SteerTo(float newTarget, float seconds);
    float WithinLimits(float x) const { return Clamp(x, leftLimit, rightLimit); }
    void HandleRotation(float xDiff);
    void SetLimits(float leftEdge, float rightEdge);
    void UseRoadLimits();
    void NarrowLimits(const PlayerSensor::Data& sideWall);
    void AddBooster(Ref<Booster> booster);
    void LeaveBooster(Ref<Booster> booster);
    void RecomputeSpeedMultiplier();
    Tween TweenSpeedMultiplier(float from, float to, float duration);

    TarvoStateMachine<States> tarvoStateMachine;
    States currentState = States::Intro;
    Ref<RoadPartHandler> currentRoadPart;
    Ref<TextInfo> slimeTextInfo;
    std::vector<Ref<Booster>> currentActiveBoosters;
    Tween speedTween;
    PlayerSensor::Data sensorData;
    /// The climb-wall face that the alien is on: its wall, and whether it is the top rather than the front.
    struct {
        Ref<ClimbWall> wall;
        bool isTop = false;
    } currentSurface;
    float leftLimit = 0;
    float rightLimit = 0;
    float lastLeftLimit = 0;
    float lastRightLimit = 0;
    float targetXPosition = 0;
    float movementSpeedMultiplier = 1;
    SteeringTilt tilt;
    float mainRunStartTimer = 0;
    float bonusLevelTimer = 0;
    bool isInUfoBonus = false;
    bool isAscending = false;
    bool canMoveSideways = true;
    bool canRotate = true;
    bool isFirstMainRun = true;
    bool isSideMovementLimiting = false;
};
