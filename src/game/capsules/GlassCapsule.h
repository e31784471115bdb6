#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CapsuleCrackEffect;
class MoneyPile;
class Renderer;
class Text;

/// A glass tube with a figure inside and money on top. Hits crack it, and the last one drops the money on the road.
class GlassCapsule : public Component {
public:
    float health = 1;
    Vec2 xPunchScaleRange{0.1f, 0.25f};
    Vec2 yPunchScaleRange{0.2f, 0.25f};
    Ref<MoneyPile> moneyBlock;
    Ref<Text> healthText;
    Ref<GameObject> visualRoot;
    Ref<Renderer> tubeRenderer;
    Ref<Collider> mainCollider;
    Ref<CapsuleCrackEffect> crackEffect;

    bool IsDestroyed() const { return isDestroyed; }
    /// Shows it as a whole number.
    void SetHealth(float value);
    void Hit(float damage);
    void HitEffect();
    void UpdateCrackTexture();

protected:
    /// The health that it has now is its full health.
    void Start() override { maxHealth = health; }

private:
    virtual float CollapseSeconds() const = 0;
    void Break();

    float maxHealth = 0;
    bool isDestroyed = false;
    Tween punch;
};
