/*
 * Animates a flat hand by tweening its object's scale and position and its image's alpha. Tapping
 * is an endless routine that needs StopTapMotion, while dragging is an endless path tween on the
 * object, which Hide ends by killing the object's tweens. Both gestures share the image and the
 * trail, so stopping a tap restores them for a drag.
 */
#include "progression/tutorial/TutorialHand.h"

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

namespace {

constexpr float Beat = 0.5f;

}  // namespace

void TutorialHand::Awake() {
    initialScale = Owner().LocalScale();
    Owner().SetLocalScale(0);
}

void TutorialHand::Show() {
    Owner().SetActive(true);
    tween::Kill(Owner());
    tween::Scale(Owner(), 1.f, Beat).SetEase(Ease::InOutSine);
}

void TutorialHand::Hide() {
    tween::Kill(Owner());
    tween::Scale(Owner(), 0.f, Beat).SetEase(Ease::InOutSine).OnComplete(this, [this] { Owner().SetActive(false); });
}

void TutorialHand::DOTapMotion(Vec3 point) {
    tapMotionRoutine.Stop();
    Owner().SetPosition(point).SetActive(true);
    tapMotionRoutine = StartRoutine(TapLoop());
}

Routine TutorialHand::TapLoop() {
    trail->SetEnabled(false);
    for (;;) {
        Owner().SetLocalScale(initialScale * 1.4f);
        handImage->color.a = 0;
        tween::Fade(handImage, 1, Beat);
        co_await tween::Scale(Owner(), initialScale, Beat).SetEase(Ease::InSine);
        rippleParticle->Play();
        tween::Scale(Owner(), initialScale * 1.1f, Beat).SetEase(Ease::OutSine);
        co_await Seconds(Beat / 2);
        co_await tween::Fade(handImage, 0, Beat / 2);
        co_await Seconds(Beat);
    }
}

void TutorialHand::StopTapMotion() {
    tapMotionRoutine.Stop();
    tween::Kill(handImage);
    tween::Kill(Owner());
    handImage->color.a = 1;
    trail->SetEnabled(true);
    trail->Clear();
    Owner().SetLocalScale(0).SetActive(false);
}

void TutorialHand::DODragMotion() {
    // Show kills the object's tweens, so it has to run before the path tween is made.
    Show();
    Owner().SetPosition(dragPathPoints.at(0)->Position());
    std::vector<Vec3> points;
    for (size_t i = 1; i < dragPathPoints.size(); ++i) points.push_back(dragPathPoints[i]->Position());
    tween::Path(Owner(), std::move(points), dragAnimationDuration).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo);
}
