#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class ProgressBar;
class Text;

/// The bar and the number over a destructible car.
class HumanDestructibleTruckHealthBar : public Component {
public:
    Ref<CanvasGroup> cg;
    Ref<ProgressBar> healthBar;
    Ref<Text> healthText;

    void SetHealth(float health, float maxHealth, bool isInstant);
    void Close();
};
