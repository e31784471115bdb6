/*
 * Idles a coin in the world with optional spinning and bobbing, then flies it to a target with the
 * parcel it was given. CollectCoin only announces the amount through CurrencyManager; the flight
 * begins when Collect is called. Payment falls to OnDisable or CleanUp, whichever comes first.
 */
#include "progression/currency/CurrencyFlowObject.h"

#include "progression/currency/CurrencyManager.h"

void CurrencyFlowObject::Start() {
    // One that was placed by hand has not been through the pool.
    if (!IsActive() && !value) Init();
}

void CurrencyFlowObject::Init() {
    // Ends loops from an earlier use, which would otherwise run on beside the new ones.
    StopIdling();
    switch (rotationType) {
        case RotationType::None: Owner().SetEulerAngles(startRotation); break;
        case RotationType::Partial:
            Owner().SetEulerAngles({0, -30, 0});
            // From -30 degrees, the punch of 60 swings the coin towards 30 and back.
            rotateTween = tween::PunchRotation(Owner(), {0, 60, 0}, 2, 0, 0).SetEase(Ease::InOutSine).SetLoops(Tween::Forever);
            break;
        case RotationType::Always:
            rotateTween = tween::Rotate(Owner(), Vec3(0, 360, 0), rotationSpeed, RotateMode::Beyond360);
            // The speed is in degrees a second, so at 12 a full turn takes 30 seconds.
            rotateTween.SetRelative().SetSpeedBased().SetEase(Ease::Linear).SetLoops(Tween::Forever);
            break;
    }
    if (!canLevitate) return;
    levitateTween = tween::PunchPosition(visual, vec::Up * levitateAmount, levitateDuration, 0, 1);
    levitateTween.SetEase(Ease::OutCubic).SetLoops(Tween::Forever);
}

void CurrencyFlowObject::StopIdling() {
    rotateTween.Kill();
    levitateTween.Kill();
    visual->SetLocalPosition({});
}

void CurrencyFlowObject::CollectCoin() { CurrencyManager::CurrencyAddObject(amount, Owner(), currencyType); }

void CurrencyFlowObject::Collect(Vec3 target, CurrencyParcel parcel) {
    value = std::move(parcel);
    StopIdling();
    tween::Scale(Owner(), 0.4f, 0.18f);
    // Speed-based as well: at 30 units a second, 60 units take 2 seconds.
    tween::Move(Owner(), target, float(speed)).SetSpeedBased().OnComplete(this, [this] { Deactivate(); });
}

void CurrencyFlowObject::CleanUp() {
    value.Deliver();
    StopIdling();
    tween::Kill(Owner());
    // Undoes the shrink to 0.4 before the coin is used again.
    Owner().SetRotation(NoRotation).SetLocalScale(1);
}

void CurrencyFlowObject::OnDisable() { value.Deliver(); }
