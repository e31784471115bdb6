#pragma once

#include "framework/TarvoStateMachine.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Human;
class HumanAnimationController;
class HumanShooterBullet;
class HumanShooterWarning;
class HumanShooterWeaponSystem;
class Rigidbody;

/// Arms a human: it spots the alien, takes a stance and fires, until its human takes fright or is caught.
class HumanShooter : public Component {
public:
    enum class States { Intro, Stand, Crouch, CrouchMove, StandMove, CompleteAttack };

    Vec2 slowRunSpeedMinMax;
    /// Seconds between shots.
    Vec2 fireRateMinMax;
    /// The aim error at `attackRange` and beyond, in degrees.
    Vec2 shootAngleMinMax;
    float bulletRange = 0;
    /// It spots the alien this far off, plus the way that the alien runs in `attackDuration` seconds.
    float attackRange = 0;
    float attackDuration = 0;
    Ref<HumanShooterWarning> shooterWarning;
    Ref<Rigidbody> helmetRb;
    Ref<Human> human;
    /// Turns to aim; bullets leave along its forward axis.
    Ref<GameObject> rotateRoot;
    Ref<GameObject> camTarget;
    Ref<HumanAnimationController> animationController;
    Ref<HumanShooterWeaponSystem> weaponSystem;

    States CurrentState() const { return currentState; }
    void SetCurrentState(States state);
    /// What the camera of the dodge lesson follows.
    Ref<GameObject> CamTarget() const { return camTarget; }

    /// Fires one volley straight at the alien, and returns its middle bullet. A shooter that is caught fires none.
    Ref<HumanShooterBullet> ForceShoot();
    /// The middle of the shooters that stand near this one, itself included.
    Vec3 GetAverageShootersPos() const;

private:
    void Start() override;
    void Update() override;

    void StartIntro();
    void AlienSensor();
    void StartLesson();
    void SelectAndChangeAttackState(bool isTutorial);
    void MoveSlowly();
    void HandleShoot();
    void StarleSensor();
    void Shoot();
    void LookTowardsShootPoint(float angle);
    void DropHelmet();
    bool HasHumanGivenUp() const;
    bool IsAlienWithin(float range) const;
    Vec3 ToAimPoint() const;
    float GetSpeedMultiplier() const;
    void SetRandomAngle();
    void SetCurrentCooldown();
    void SetCurrentRunSpeed(float speed) { runSpeed = speed; }

    TarvoStateMachine<States> tarvoStateMachine;
    States currentState = States::Intro;
    float runSpeed = 0;
    float currentCooldown = 0;
    float randomAngle = 0;
};
