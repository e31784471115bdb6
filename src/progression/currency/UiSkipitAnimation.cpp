/*
 * Flies a pooled ticket to its target, spends one skip-it there, calls back twice and then
 * deactivates itself. The flight runs on the currency manager, so the ticket has to stop it in
 * CleanUp and OnDestroy; if stopped before the spending, it takes nothing and calls nothing. Its
 * tweens and waits run on real time, so a paused game does not hold it up.
 */
#include "progression/currency/UiSkipitAnimation.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "progression/currency/CurrencyManager.h"

Ref<UiSkipitAnimation> UiSkipitAnimation::GetSkipItAnimation() {
    return ObjectPooler::GetPooledObject<UiSkipitAnimation>(ScreenKey);
}

Ref<UiSkipitAnimation> UiSkipitAnimation::GetWorldSkipItAnimation() {
    return ObjectPooler::GetPooledObject<UiSkipitAnimation>(WorldKey);
}

void UiSkipitAnimation::Init() {
    icon->SetActive(false).SetLocalScale(1);
    visual->SetLocalPosition({});
}

void UiSkipitAnimation::Play(Ref<GameObject> parent, Ref<GameObject> target, Action onComplete, Action onParticleComplete) {
    // The manager runs it: paying often hides the button that the ticket is on, and the callbacks must come all the same.
    flight = CurrencyManager::Instance()->StartRoutine(Fly(parent, target, std::move(onComplete), std::move(onParticleComplete)));
}

void UiSkipitAnimation::CleanUp() {
    flight.Stop();
    tween::Kill(Owner());
    tween::Kill(icon);
}

void UiSkipitAnimation::OnDestroy() { flight.Stop(); }

Routine UiSkipitAnimation::Fly(Ref<GameObject> parent, Ref<GameObject> target, Action onComplete, Action onParticleComplete) {
    Owner().SetParent(parent, false).SetLocalPose({}, NoRotation).SetLocalScale(1);
    icon->SetActive(true);
    tween::Scale(icon, 2.f, 0.3f).SetUnscaled();
    // Under the target, local zero is the target's own origin, so the move below ends there.
    Owner().SetParent(target);
    co_await tween::LocalMove(Owner(), {}, 0.25f).SetUnscaled();
    co_await RealSeconds(0.25f);

    // Comes half a second after the start, a quarter for the move and a quarter for the wait. It
    // precedes onComplete, which therefore finds the amount already lowered.
    CurrencyManager::CurrencyAdd(-1, CurrencyType::Skipit);
    icon->SetActive(false).SetLocalScale(1);
    useParticle->Play();
    if (onComplete) onComplete();
    co_await RealSeconds(0.6f);

    if (onParticleComplete) onParticleComplete();
    co_await RealSeconds(3);
    Deactivate();
}
