/*
 * Plays one tutorial gesture at a time with an animated hand. Each start goes through BeginAt,
 * which clears what the last gesture left, and then combines an animator state with a scale-in, a
 * path or a loop. Movement runs on the object and scaling on a separate scale root, so either can
 * be killed alone. The stop methods shrink the hand and then hide it, whereas Hide does so at
 * once.
 */
#include "progression/tutorial/TutorialHand3D.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/Canvas.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

namespace {

constexpr AnimatorId HandStateId = "HandState";
constexpr float ScaleSeconds = 0.25f;
/// Below this height the hand taps from the side, or the banner and the screen's edge would cut it off.
constexpr float LowPoint = -Canvas::SpaceHeight / 4;
constexpr float SidewaysTurn = 95;

}  // namespace

// The number sent is the enumerator's position, Tap being 1 and Drop 6, so reordering the enum
// would play the wrong animations.
void TutorialHand3D::SetAnimation(TutorialHand3DState state) { animator->SetInteger(HandStateId, int(state)); }

void TutorialHand3D::OnTapHitAnimationEvent() { rippleParticle->Play(); }

void TutorialHand3D::BeginAt(Vec3 point) {
    dragDropRoutine.Stop();
    tween::Kill(Owner());
    // A shrink left by ScaleOut would otherwise work against the new gesture and end by hiding it.
    tween::Kill(scaleRoot);
    trail->SetEnabled(false);
    scaleRoot->SetLocalRotation(NoRotation);
    Owner().SetPosition(point).SetActive(true);
}

// Unscaled time lets the hand grow even while the game is slowed or paused.
void TutorialHand3D::ScaleIn() { tween::Scale(scaleRoot, 1.f, ScaleSeconds).SetEase(Ease::OutCubic).SetUnscaled(); }

void TutorialHand3D::ScaleOut() {
    tween::Kill(scaleRoot);
    tween::Scale(scaleRoot, 0.f, ScaleSeconds).SetEase(Ease::InCubic).SetUnscaled().OnComplete(this, [this] { Hide(); });
}

void TutorialHand3D::Hide() {
    tween::Kill(Owner());
    tween::Kill(scaleRoot);
    SetAnimation(TutorialHand3DState::Idle);
    scaleRoot->SetLocalScale(0);
    Owner().SetActive(false);
}

void TutorialHand3D::StartTrail() {
    // The clear drops points from the previous place; callers move the hand first, so no streak is
    // drawn from there.
    trail->SetEnabled(true);
    trail->Clear();
}

void TutorialHand3D::StartTapMotion(Vec2 canvasPoint) {
    BeginAt({canvasPoint, 0});
    // With a canvas space 1920 high the limit is -480, so a point at -500 turns the hand and one
    // at -400 does not.
    if (canvasPoint.y < LowPoint) scaleRoot->SetLocalEuler({0, 0, SidewaysTurn});
    ScaleIn();
    SetAnimation(TutorialHand3DState::Tap);
}

void TutorialHand3D::StopTapMotion() {
    SetAnimation(TutorialHand3DState::Idle);
    ScaleOut();
}

Tween TutorialHand3D::FollowPath(const std::vector<Ref<GameObject>>& markers) {
    BeginAt(markers.at(0)->Position());
    ScaleIn();
    StartTrail();
    SetAnimation(TutorialHand3DState::Point);
    std::vector<Vec3> points;
    for (size_t i = 1; i < markers.size(); ++i) points.push_back(markers[i]->Position());
    return tween::Path(Owner(), std::move(points), dragAnimationDuration);
}

void TutorialHand3D::StartSwerveMotion() {
    FollowPath(swervePathPoints).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo).SetUnscaled();
}

void TutorialHand3D::StartDragToAimMotion() {
    FollowPath(dragToAimPathPoints).SetEase(Ease::Linear).SetLoops(Tween::Forever).SetUnscaled();
}

void TutorialHand3D::StartDragToRotateMotion() {
    FollowPath(dragToRotatePathPoints).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo);
}

void TutorialHand3D::StopPathMotion() {
    tween::Kill(Owner());
    trail->SetEnabled(false);
    SetAnimation(TutorialHand3DState::Idle);
    ScaleOut();
}

void TutorialHand3D::StartPinchMotion() {
    BeginAt(pinchPos->Position());
    ScaleIn();
    for (Ref<ParticleSystem> particle : panParticles) particle->Play();
    SetAnimation(TutorialHand3DState::Pinch);
}

void TutorialHand3D::StopPinchMotion() {
    for (Ref<ParticleSystem> particle : panParticles) particle->Stop();
    StopTapMotion();
}

void TutorialHand3D::StartDragDropMotion(Vec2 from, Vec2 to) {
    BeginAt({from, 0});
    dragDropRoutine = StartRoutine(DragDropLoop({from, 0}, {to, 0}));
}

// A round lasts 1.75 s: 0.25 to grow, 0.5 to move, 0.5 to drop, then 0.5 in which the hand shrinks
// and stays hidden for the rest.
Routine TutorialHand3D::DragDropLoop(Vec3 from, Vec3 to) {
    for (;;) {
        Owner().SetPosition(from);
        tween::Scale(scaleRoot, 1.f, ScaleSeconds).SetEase(Ease::OutCubic);
        StartTrail();
        SetAnimation(TutorialHand3DState::Drag);
        co_await Seconds(ScaleSeconds);
        co_await tween::Move(Owner(), to, 0.5f).SetEase(Ease::InOutSine);

        trail->SetEnabled(false);
        SetAnimation(TutorialHand3DState::Drop);
        co_await Seconds(0.5f);
        tween::Scale(scaleRoot, 0.f, ScaleSeconds).SetEase(Ease::InCubic);
        co_await Seconds(0.5f);
    }
}

void TutorialHand3D::StopDragDropMotion() {
    // Killing the tweens alone would not end the loop, which starts new ones each round.
    dragDropRoutine.Stop();
    StopPathMotion();
}
