#pragma once

#include "framework/pool/PoolableObject.h"
#include "platform/core/Curve.h"
#include "progression/currency/CurrencyParcel.h"

class ParticleSystem;
class UiCurrency;

/// A pooled coin that flies over the canvas to a counter.
class CurrencyFlow : public PoolableObject {
public:
    enum class AnimationType { Standard, Delayed };

    /// Swerves off the straight way.
    Ref<GameObject> distortionRoot;
    Ref<ParticleSystem> sparkleParticle;
    Curve distortionCurve;
    /// In layout units.
    float distortionMax = 100;
    float duration = 0.5f;
    /// How far a delayed coin scatters, in the canvas's space.
    float circleScale = 2.2f;

    void FlowSprite(Vec3 point, bool isCanvasPoint, CurrencyParcel parcel, UiCurrency& counter, AnimationType animation);

private:
    void CleanUp() override;
    void OnDisable() override;

    Routine FlyStandard();
    Routine FlyDelayed();
    void Finish();

    CurrencyParcel value;
    Ref<UiCurrency> uiCoinPanel;
};
