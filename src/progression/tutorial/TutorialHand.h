#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class Image;
class ParticleSystem;
class TrailRenderer;

/// A pointing hand that is a single picture, for hints that need no more than a tap or a drag.
class TutorialHand : public Component {
public:
    Ref<Image> handImage;
    Ref<ParticleSystem> rippleParticle;
    Ref<TrailRenderer> trail;
    std::vector<Ref<GameObject>> dragPathPoints;
    float dragAnimationDuration = 1;

    void Show();
    void Hide();
    void DOTapMotion(Vec3 point);
    void StopTapMotion();
    void DODragMotion();

private:
    void Awake() override;

    Routine TapLoop();

    Vec3 initialScale;
    RoutineHandle tapMotionRoutine;
};
