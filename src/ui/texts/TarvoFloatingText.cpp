/*
 * Takes a text from the pool, sets its place, words and colour, and runs Show on it. Show pops it
 * in while it drifts, then fades it and ends with Deactivate. CleanUp kills the tweens of the
 * object and of the label, the two things that Show animates.
 */
#include "ui/texts/TarvoFloatingText.h"

#include "framework/pool/ObjectPooler.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"

void TarvoFloatingText::TextAt(Vec3 position, std::string text, Color color) {
    const Ref<TarvoFloatingText> floating = ObjectPooler::GetPooledObject<TarvoFloatingText>();
    // With no pooled object to be had, the text is dropped silently.
    if (!floating) return;
    floating->Owner().SetPosition(position);
    floating->text->SetText(std::move(text));
    // Set on each use, as the last fade left the label's alpha at 0.
    floating->text->color = color;
    floating->StartRoutine(floating->Show());
}

void TarvoFloatingText::CurrencyTextAt(Vec3 position, float amount) {
    // A negative number brings its own minus, so only a gain needs a sign: 12.6 gives +13 and -3
    // gives -3.
    TextAt(position, fmt::format("<sprite=0>{}{}", amount > 0 ? "+" : "", RoundToInt(amount)));
}

void TarvoFloatingText::CleanUp() {
    tween::Kill(Owner());
    tween::Kill(text);
}

Routine TarvoFloatingText::Show() {
    Vec3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-appearDistortion[axis], appearDistortion[axis]);
    // Normalized, so that moveAmount alone sets the distance.
    const Vec3 drift = Normalized(moveDirection) * Random::Range(moveAmount.x, moveAmount.y);
    Owner().SetLocalScale(0).Translate(offset);
    // Not awaited, so it grows while it drifts.
    tween::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack);
    co_await tween::Move(Owner(), drift, moveTime).SetRelative().SetEase(moveEase);
    co_await tween::Fade(text, 0, fadeTime).SetEase(Ease::Linear);
    Deactivate();
}
