#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/tween/Tween.h"

class Animator;
class ParticleSystem;
class TrailRenderer;

/// The values of the animation controller's "HandState".
enum class TutorialHand3DState { Idle, Tap, Pinch, Point, Pan, Drag, Drop };

/// The animated hand that shows a gesture, inactive between gestures.
/// Its object's origin is the fingertip; points are in the screen canvas's space.
class TutorialHand3D : public MonoSingleton<TutorialHand3D> {
public:
    Ref<Animator> animator;
    Ref<GameObject> scaleRoot;
    Ref<GameObject> pinchPos;
    Ref<ParticleSystem> rippleParticle;
    std::vector<Ref<ParticleSystem>> panParticles;
    Ref<TrailRenderer> trail;
    std::vector<Ref<GameObject>> dragToRotatePathPoints;
    std::vector<Ref<GameObject>> swervePathPoints;
    std::vector<Ref<GameObject>> dragToAimPathPoints;
    /// Seconds for one pass along a path.
    float dragAnimationDuration = 1;

    void StartTapMotion(Vec2 canvasPoint);
    void StopTapMotion();
    void StartSwerveMotion();
    void StopSwerveMotion() { StopPathMotion(); }
    void StartDragToAimMotion();
    void StopDragToAimMotion() { StopPathMotion(); }
    void StartDragToRotateMotion();
    void StopDragToRotateMotion() { StopPathMotion(); }
    void StartPinchMotion();
    void StopPinchMotion();
    void StartDragDropMotion(Vec2 from, Vec2 to);
    void StopDragDropMotion();
    /// Ends whatever gesture is showing, at once.
    void Hide();

    void SetAnimation(TutorialHand3DState state);
    void OnTapHitAnimationEvent();

private:
    void BeginAt(Vec3 point);
    void ScaleIn();
    void ScaleOut();
    void StartTrail();
    Tween FollowPath(const std::vector<Ref<GameObject>>& markers);
    void StopPathMotion();
    Routine DragDropLoop(Vec3 from, Vec3 to);

    RoutineHandle dragDropRoutine;
};
