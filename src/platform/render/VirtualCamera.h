#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

struct CameraShot {
    Vec3 position;
    Quat rotation = NoRotation;
    float fieldOfView = 60;
    /// See `CameraSettings::tallPivot`.
    float tallPivot = 0.5f;
};

/// A point of view that a `CameraBrain` gives to the real camera. Of those enabled, the one enabled last is live.
/// It looks along its object's z axis; a `CameraFraming` beside it moves it and a `CameraNoise` shakes it.
class VirtualCamera : public Component {
public:
    Ref<GameObject> follow;
    float fieldOfView = 60;
    /// See `CameraSettings::tallPivot`.
    float tallPivot = 0.5f;
    /// Seconds that the change to this camera takes; 0 cuts.
    float blendTime = 1;

    /// Moves on by a frame, or with `snap` straight to where it wants to be.
    CameraShot Advance(float deltaTime, bool snap);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the followed object in front of its virtual camera, which keeps its rotation.
class CameraFraming : public Component {
public:
    /// From the followed object to the point in the middle of the view, in world axes.
    Vec3 offset;
    float cameraDistance = 10;
    /// For each world axis, the seconds in which it makes up all but a hundredth of a lag.
    Vec3 damping;
    /// For each world axis, how much of the followed object's position counts.
    Vec3 weight = vec::One;
    /// The followed x counts in full beyond this distance from 0, whatever the weight.
    float weightedRangeX = 1e6f;

    void Frame(Vec3 followed, float deltaTime, bool snap);

private:
    Vec3 tracked;
};

/// Shakes its virtual camera.
class CameraNoise : public Component {
public:
    float amplitude = 0;
    /// Swings a second.
    float frequency = 9;
    /// World units and degrees at an amplitude of 1.
    float positionRange = 0.25f;
    float rotationRange = 0.8f;

    void Apply(CameraShot& shot) const;
};

/// Drives the `Camera` on its object from the live virtual camera, and blends when another becomes live.
class CameraBrain : public Component {
public:
    bool IsBlending() const { return blendLeft > 0; }

    /// The engine calls this after `LateUpdate`.
    void Drive(Ref<VirtualCamera> wanted);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SwitchTo(VirtualCamera& next);

    Ref<VirtualCamera> live;
    /// The camera that a blend leaves, which goes on following meanwhile.
    Ref<VirtualCamera> outgoing;
    /// From the outgoing camera's shot to what was shown when the blend began.
    CameraShot outgoingOffset;
    CameraShot outgoingShot;
    CameraShot liveShot;
    CameraShot shown;
    float blendLength = 0;
    float blendLeft = 0;
    int framesDriven = 0;
};
