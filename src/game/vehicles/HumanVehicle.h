#pragma once

#include <vector>

#include "framework/TarvoStateMachine.h"
#include "game/humans/HumanType.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class HumanGroup;
class HumanTruckTire;
class SideMoverController;

/// The driving of the truck and the car: they wait, pull away, weave ahead of the alien, then speed off and vanish.
class HumanVehicle : public Component {
public:
    /// Only a car can `Fail`, and it never recovers.
    enum class States { Intro, Move, Escape, Fail };

    static constexpr float maxRunSpeed = 35;
    static constexpr float escapeDuration = 10;

    /// The cruising speed; it rises during the escape.
    float moveSpeed = 0;
    Ref<SideMoverController> sideMoverController;
    /// The tail, from which the distance to the alien is measured.
    Ref<GameObject> backPart;
    Ref<GameObject> vibrationRoot;
    Ref<::HumanGroup> humanGroup;
    std::vector<Ref<HumanTruckTire>> tires;

    Ref<::HumanGroup> HumanGroup() const { return humanGroup; }
    /// The last state requested; it is entered on the next tick.
    States CurrentState() const { return currentState; }
    void SetCurrentState(States state);
    void SetHumans(std::vector<HumanType> types);
    void SetSpeed(float speed) { moveSpeed = speed; }
    /// Pulls away once the passengers have had their fright.
    void StartMove();

protected:
    virtual void StartIntro();
    /// Rolls to a halt at the roadside.
    virtual void StartFail();

private:
    void Start() override;
    void Update() override;

    Routine StartMoveRoutine();
    void StartDriving();
    void UpdateDriving();
    void StartEscape();
    void UpdateEscape();
    void UpdateFail();
    void Drive();
    void EaseSpeedTo(float speed, float duration, Ease ease);

    TarvoStateMachine<States> tarvoStateMachine;
    States currentState = States::Intro;
    Tween vibrationTween;
    Tween speedTween;
    float currentMoveSpeed = 0;
    float moveTimer = 0;
    float escapeTimer = 0;
    bool isVanishing = false;
};
