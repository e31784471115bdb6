#pragma once

#include "framework/pool/PoolableObject.h"
#include "platform/tween/Tween.h"
#include "progression/currency/CurrencyParcel.h"

/// A pooled coin in the world, which flies to the counter when it is collected.
class CurrencyFlowObject : public PoolableObject {
public:
    enum class RotationType { None, Always, Partial };

    int amount = 5;
    /// Units a second.
    int speed = 30;
    CurrencyType currencyType = CurrencyType::Money;
    RotationType rotationType = RotationType::None;
    Vec3 startRotation;
    /// Degrees a second.
    float rotationSpeed = 12;
    bool canLevitate = false;
    float levitateAmount = 0;
    float levitateDuration = 1;
    Ref<GameObject> visual;

    /// Adds the coin's own amount, with itself as the sender.
    void CollectCoin();
    void Collect(Vec3 target, CurrencyParcel parcel);

private:
    void Start() override;
    void Init() override;
    void CleanUp() override;
    void OnDisable() override;

    void StopIdling();

    CurrencyParcel value;
    Tween rotateTween;
    Tween levitateTween;
};
