#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "player/SteeringTilt.h"

class LimbLegController;

/// A body that walks on tentacle legs and steers like the alien, without the game round it. The first touch sets it off.
class IkTestBody : public Component {
public:
    static constexpr float characterWidth = 2.84f;

    bool autoAttack = false;
    float speed = 0;
    Ref<GameObject> visual;
    Ref<GameObject> body;
    Ref<GameObject> sideMovementRoot;
    Ref<GameObject> rotateRoot;
    std::vector<Ref<LimbLegController>> limbLegControllers;

    Ref<GameObject> CharacterTransform() const { return sideMovementRoot; }
    float Speed() const { return speed; }
    int ShrinkingLimbsCount() const;

    void Inspect(Inspector& inspector) override;

private:
    void Start() override;
    void Update() override;
    void MoveSideways();

    bool canMove = false;
    float targetXPosition = 0;
    float leftLimit = 0;
    float rightLimit = 0;
    SteeringTilt tilt;
};
