/*
 * Flies one pooled coin to a currency counter and delivers the parcel it carries on arrival.
 * FlowSprite places the coin and starts one of two routines; both end by shrinking it, delivering,
 * waiting for the sparkles and deactivating. If the flight is cut short, CleanUp delivers instead,
 * so the amount isn't lost with the coin.
 */
#include "progression/currency/CurrencyFlow.h"

#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "progression/currency/UiCurrency.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float ShrinkSeconds = 0.2f;
/// Time for the sparkles to die away.
constexpr float LingerSeconds = 2;

}  // namespace

void CurrencyFlow::FlowSprite(Vec3 point, bool isCanvasPoint, CurrencyParcel parcel, UiCurrency& counter,
                              AnimationType animation) {
    value = std::move(parcel);
    uiCoinPanel = counter;
    // Reparenting keeps local values, so the position must be set after it. The scale of 1 undoes
    // the zero left by OnDisable.
    Owner().SetParent(counter.particleParent, false).SetLocalRotation(NoRotation).SetLocalScale(1);
    Owner().SetPosition(isCanvasPoint ? point : Vec3(UIManager::WorldToCanvas(point), 0));
    distortionRoot->SetLocalPosition({});
    sparkleParticle->Play();
    StartRoutine(animation == AnimationType::Standard ? FlyStandard() : FlyDelayed());
}

Routine CurrencyFlow::FlyStandard() {
    const Vec3 swerve(Random::InsideUnitCircle() * distortionMax, 0);
    // The sideways swerve isn't awaited: it plays on the child while the owner travels straight,
    // and the two add up to a curve.
    tween::LocalMove(distortionRoot, swerve, duration).SetEase(distortionCurve);
    co_await tween::Move(Owner(), uiCoinPanel->currencyFlowTarget->Position(), duration).SetEase(Ease::InOutSine);
    co_await tween::Scale(Owner(), 0.f, ShrinkSeconds).SetEase(Ease::InOutSine);
    // Paid on landing, before the linger, so the counter doesn't wait for the sparkles.
    value.Deliver();
    co_await Seconds(LingerSeconds);
    Finish();
}

// Runs on unscaled time, so it goes on while game time is slowed or stopped. With a duration of
// 0.5, the coin scatters for about 0.17 seconds, rests for 0.5 and flies in for about 0.17.
Routine CurrencyFlow::FlyDelayed() {
    const Vec3 landing = uiCoinPanel->currencyFlowTarget->Position();
    Owner().SetLocalScale(0);
    co_await RealSeconds(Random::Range(0.02f, 0.18f));
    const Vec3 scattered = Owner().Position() + Vec3(Random::InsideUnitCircle() * circleScale, 0);
    tween::Scale(Owner(), 1.f, 0.12f).SetUnscaled();
    co_await tween::Move(Owner(), scattered, duration / 3).SetEase(Ease::InOutSine).SetUnscaled();
    co_await RealSeconds(duration);
    co_await tween::Move(Owner(), landing, duration / 3).SetEase(Ease::InOutSine).SetUnscaled();
    co_await tween::Scale(Owner(), 0.f, ShrinkSeconds).SetEase(Ease::InOutSine).SetUnscaled();
    value.Deliver();
    co_await RealSeconds(LingerSeconds);
    Finish();
}

void CurrencyFlow::Finish() {
    sparkleParticle->Stop();
    Deactivate();
}

void CurrencyFlow::CleanUp() {
    tween::Kill(Owner());
    // The swerve belongs to another object, so killing the owner's tweens would leave it running.
    tween::Kill(distortionRoot);
    value.Deliver();
}

// Its counter may be hidden while it flies. It then stays out of sight until the pool recalls it.
void CurrencyFlow::OnDisable() {
    CleanUp();
    Owner().SetLocalScale(0);
}
