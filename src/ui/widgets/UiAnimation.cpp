/*
 * Runs a punch or a shake while enabled, then kills it and restores the scale and rotation noted
 * in OnEnable. Only the x of the scale is noted, so the object needs an even scale.
 */
#include "ui/widgets/UiAnimation.h"

void UiAnimation::CheckAnimationType() {
    isShake = animationType == AnimationType::Shake;
    isScale = animationType == AnimationType::Scale;
}

void UiAnimation::OnEnable() {
    if (!rectTransform) rectTransform = Owner();
    startScale = rectTransform->LocalScale().x;
    startRotation = rectTransform->LocalRotation();
    CheckTween();
    // A punch takes an offset, not a goal: from 1 to a target of 1.1 it is 0.1.
    currentTween = animationType == AnimationType::Scale
                       ? tween::PunchScale(rectTransform, Vec3(targetScale - startScale), duration, 0, 0)
                       : tween::ShakeRotation(rectTransform, duration, Vec3(strength), vibrato, randomness);
    if (loop) currentTween.SetLoops(Tween::Forever).SetEase(easeType);
}

void UiAnimation::OnDisable() {
    CheckTween();
    if (rectTransform) rectTransform->SetLocalScale(startScale).SetLocalRotation(startRotation);
}
