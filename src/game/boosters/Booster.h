#pragma once

#include "platform/scene/Component.h"

class Renderer;

/// A pad that changes the alien's speed while it stands on it.
class Booster : public Component {
public:
    enum class BoosterType { SpeedUp, SpeedDown, Slime };

    BoosterType BoosterTypes = BoosterType::SpeedUp;
    float speedMultiplier = 1;
    Ref<Renderer> rend;

    float SpeedMultiplier() const { return speedMultiplier; }
    void ActivateBooster();

private:
    void Start() override;
};
