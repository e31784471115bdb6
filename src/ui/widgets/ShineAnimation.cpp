/*
 * Sweeps the glint from start to end in an endless routine, with a pause after each sweep. Each
 * round puts the glint back at its start first. Stop ends the routine, then kills the tweens and
 * restores place and scale.
 */
#include "ui/widgets/ShineAnimation.h"

#include "platform/tween/Tween.h"

void ShineAnimation::Stop() {
    shineRoutine.Stop();
    if (scaleRoot) {
        // Killed before the reset, as a running tween would write over the scale.
        tween::Kill(scaleRoot);
        scaleRoot->SetLocalScale(1);
    }
    if (shineRoot && startPos) {
        tween::Kill(shineRoot);
        shineRoot->SetLocalPosition(startPos->LocalPosition());
    }
}

Routine ShineAnimation::Shine() {
    if (scaleRoot) scaleRoot->SetLocalScale(1);
    while (true) {
        shineRoot->SetLocalPosition(startPos->LocalPosition());
        if (scaleRoot) {
            // Not awaited, so it runs beside the sweep; the second yoyo loop brings the button
            // back to its scale.
            tween::Scale(scaleRoot, buttonScaleAmount, buttonScaleDuration)
                .SetEase(Ease::InOutSine)
                .SetLoops(2, Loop::Yoyo)
                .SetUnscaled()
                .SetId("dontkill");
        }
        co_await tween::LocalMove(shineRoot, endPos->LocalPosition(), duration).SetEase(easeType).SetUnscaled().SetId("dontkill");
        co_await RealSeconds(loopDelay);
    }
}
