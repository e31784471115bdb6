/*
 * Advances the turn and a cosine breath by unscaled time; the scale peaks at phase 0.5.
 */
#include "ui/widgets/UiIdleMotion.h"

#include "platform/core/Time.h"

void UiIdleMotion::Update() {
    if (spinSpeed != 0) Owner().SetLocalEuler({0, 0, Owner().LocalEuler().z + spinSpeed * Time::UnscaledDelta()});
    if (pulseScale == 1) return;
    phase = Repeat(phase + Time::UnscaledDelta() / pulseSeconds, 1);
    Owner().SetLocalScale(Lerp(1, pulseScale, 0.5f - 0.5f * std::cos(2 * Pi * phase)));
}
