/*
 * Works out the body's velocity from its movement since the last frame, chooses a gaze from it,
 * eases the eyeballs there and moves the lids. Both timers count down through zero: the stretch
 * below zero is the glance or blink itself, and at its end a new random wait is drawn.
 */
#include "player/body/AlienEyes.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

constexpr float BlinkSeconds = 0.18f;
constexpr float GlanceSeconds = 1.3f;
constexpr float TurnRate = 14;
/// Units a second.
constexpr float RunningSpeed = 1;
constexpr float SwervingSpeed = 1.5f;

}  // namespace

void AlienEyes::OnEnable() {
    random = RandomGenerator(uint64_t(InstanceId()));
    // Keeps a move made while disabled from counting as speed in the first frame.
    lastPosition = body->Position();
}

void AlienEyes::LateUpdate() {
    // Paused time would mean a division by zero.
    if (Time::Delta() <= 0) return;
    const Vec3 velocity = (body->Position() - lastPosition) / Time::Delta();
    lastPosition = body->Position();

    untilGlance -= Time::Delta();
    if (untilGlance < -GlanceSeconds) untilGlance = random.Range(1.5f, 3.f);
    gaze = Normalized(Lerp(gaze, Normalized(WantedGaze(velocity)), Time::Delta() * TurnRate));
    for (Ref<GameObject> eyeball : eyeballs) eyeball->SetRotation(LookRotation(gaze));
    Blink();
}

Vec3 AlienEyes::WantedGaze(Vec3 velocity) const {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 atViewer = camera ? Normalized(camera->Owner().Position() - Owner().Position()) : vec::Up;
    // Always somewhat upwards and never straight ahead, where the viewer behind would see no pupils at all.
    if (std::abs(velocity.x) > SwervingSpeed) return atViewer * 0.7f + Vec3(Sign(velocity.x), 0.2f, 0.25f);
    const bool isGlancing = untilGlance < 0;
    if (velocity.z > RunningSpeed) return isGlancing ? atViewer + vec::Up * 0.2f : atViewer * 0.5f + Vec3(0, 0.8f, 0.25f);
    // One full sine wave over the glance sweeps the eyes to one side, then to the other, and back
    // to the viewer.
    return isGlancing ? atViewer + vec::Right * (0.6f * std::sin(untilGlance * 2 * Pi / GlanceSeconds)) : atViewer;
}

void AlienEyes::Blink() {
    untilBlink -= Time::Delta();
    if (untilBlink < -BlinkSeconds) untilBlink = random.Range(1.5f, 4.f);
    // Rises from 0 to 1 and falls back: at -0.09, half of the blink, the lids are fully down.
    // Before the blink the clamp keeps it at 0.
    const float shut = std::sin(Clamp01(-untilBlink / BlinkSeconds) * Pi);
    for (Ref<GameObject> lid : lids) lid->SetLocalEuler(vec::Right * (shut * lidTravel));
}
