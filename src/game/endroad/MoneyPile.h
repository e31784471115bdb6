#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// Money that the alien, or the mini alien, picks up by running over it.
class MoneyPile : public Component {
public:
    float value = 1;
    Ref<GameObject> textPoint;

    void Drop(Vec3 point);
    /// Pays once, however many touch it in one step.
    void Collect();

private:
    bool isCollected = false;
};
