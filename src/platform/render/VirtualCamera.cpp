/*
 * Moves the real camera from whichever virtual camera is wanted. Each frame the brain's `Drive`
 * asks the live camera for a shot, for which framing first moves the virtual camera's object and
 * noise then shakes the result. A switch keeps the old camera running while its shot blends into
 * the new one.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"

namespace {

/// A camera that becomes live within a brain's first frames is where the scene begins, and is not blended to.
constexpr int OpeningFrames = 2;

/// A smooth, irregular swing within -1..1 that leaves the game's random numbers alone.
float Swing(double cycles, int channel) {
    double phase = 2 * Pi * cycles * (1 + 0.13 * channel) + 1.7 * channel;
    // The factors add up to 1, which keeps the sum within range.
    return float(0.65 * std::sin(phase) + 0.35 * std::sin(phase * 1.618 + channel));
}

}  // namespace

void VirtualCamera::OnEnable() { RenderWorld::Get().virtualCameras.Add(*this); }
void VirtualCamera::OnDisable() { RenderWorld::Get().virtualCameras.Remove(*this); }

CameraShot VirtualCamera::Advance(float deltaTime, bool snap) {
    // Framing moves the object, so it must come before the shot reads the position. Noise changes
    // only the shot, so the shaking does not build up in the object.
    if (auto framing = GetComponent<CameraFraming>(); framing && follow) framing->Frame(follow->Position(), deltaTime, snap);
    CameraShot shot{Owner().Position(), Owner().Rotation(), fieldOfView, tallPivot};
    if (auto noise = GetComponent<CameraNoise>()) noise->Apply(shot);
    return shot;
}

void CameraFraming::Frame(Vec3 followed, float deltaTime, bool snap) {
    Vec3 goal = followed * weight;
    // Joins the weighted part without a jump. With weight 0.5 and range 4, x = 4 gives 2 either
    // way, and x = 6 gives 6 - 4 * 0.5 = 4.
    if (std::abs(followed.x) > weightedRangeX) goal.x = followed.x - Sign(followed.x) * weightedRangeX * (1 - weight.x);
    for (int axis = 0; axis < 3; ++axis) {
        // The share of the lag that remains, independent of the frame rate: with a damping of 2
        // seconds, 0.1 after one second and 0.01 after two.
        float lagLeft = snap || damping[axis] <= 0 ? 0 : std::pow(0.01f, deltaTime / damping[axis]);
        tracked[axis] = Lerp(goal[axis], tracked[axis], lagLeft);
    }
    Owner().SetPosition(tracked + offset - Owner().Forward() * cameraDistance);
}

void CameraNoise::Apply(CameraShot& shot) const {
    if (amplitude == 0) return;
    double cycles = Time::Now() * frequency;
    shot.position += shot.rotation * Vec3(Swing(cycles, 0), Swing(cycles, 1), 0) * (positionRange * amplitude);
    shot.rotation *= Euler(Vec3(Swing(cycles, 2), Swing(cycles, 3), Swing(cycles, 4)) * (rotationRange * amplitude));
}

void CameraBrain::OnEnable() { RenderWorld::Get().brains.Add(*this); }
void CameraBrain::OnDisable() { RenderWorld::Get().brains.Remove(*this); }

void CameraBrain::SwitchTo(VirtualCamera& next) {
    bool cut = framesDriven < OpeningFrames;
    outgoing = live;
    outgoingShot = liveShot;
    // A switch in the middle of a blend starts from what is on screen. If x is shown at 3 and the
    // live shot is at 5, the offset is -2, and it goes on applying as the outgoing camera moves.
    outgoingOffset = {shown.position - liveShot.position, shown.rotation * Inverse(liveShot.rotation),
                      shown.fieldOfView - liveShot.fieldOfView, shown.tallPivot - liveShot.tallPivot};
    blendLeft = blendLength = cut ? 0 : next.blendTime;
    live = next;
}

void CameraBrain::Drive(Ref<VirtualCamera> wanted) {
    if (!wanted) return;
    bool isSwitch = wanted != live;
    // Must come before `liveShot` and `shown` are overwritten, because the switch saves the last
    // frame's values.
    if (isSwitch) SwitchTo(*wanted);
    shown = liveShot = live->Advance(Time::Delta(), isSwitch || framesDriven < OpeningFrames);
    framesDriven = std::min(framesDriven + 1, OpeningFrames);

    blendLeft = std::max(blendLeft - Time::Delta(), 0.f);
    // Also guards the division: a cut leaves both times at 0.
    if (IsBlending()) {
        if (outgoing) outgoingShot = outgoing->Advance(Time::Delta(), false);
        float t = SmoothStep(0, 1, 1 - blendLeft / blendLength);
        shown = {Lerp(outgoingShot.position + outgoingOffset.position, liveShot.position, t),
                 Slerp(outgoingOffset.rotation * outgoingShot.rotation, liveShot.rotation, t),
                 Lerp(outgoingShot.fieldOfView + outgoingOffset.fieldOfView, liveShot.fieldOfView, t),
                 Lerp(outgoingShot.tallPivot + outgoingOffset.tallPivot, liveShot.tallPivot, t)};
    }
    Owner().SetPosition(shown.position).SetRotation(shown.rotation);
    if (auto camera = GetComponent<Camera>()) {
        camera->fieldOfView = shown.fieldOfView;
        camera->tallPivot = shown.tallPivot;
    }
}
