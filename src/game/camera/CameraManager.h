#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/render/Camera.h"

class CameraNoise;
class VirtualCamera;

enum class CameraType { Intro, MainRoad, EventRoad, EndRoad, Fail, Win, FocusShooter };

/// Switches the view between the virtual cameras, shakes it, and gives everyone the real camera.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    /// Kept at the top-right corner of the view.
    Ref<GameObject> topRight;
    Ref<Camera> mainCamera;
    CameraType defaultCamera = CameraType::Intro;
    /// In the order of `CameraType`.
    std::vector<Ref<VirtualCamera>> cameras;
    Ref<VirtualCamera> focusShooterCam;

    static Ref<Camera> MainCamera() { return Instance()->mainCamera; }
    static void ChangeCamera(CameraType cam);
    static void OpenPreviousCamera();
    static void SetShooterCameraFollowTarget(Ref<GameObject> target);
    /// Fades out over `time` scaled seconds; an intensity of 5 is a hard knock.
    static void Shake(float time, float intensity);
    /// `buffer` is a margin, as a share of the screen.
    static bool IsTargetVisible(Vec3 targetPos, float buffer);

    Ref<VirtualCamera> CurrentCamera() const { return currentCamera; }
    void SetCurrentCamera(Ref<VirtualCamera> value) { currentCamera = value; }
    CameraType CurrentCameraType() const { return currentCameraType; }
    /// In pixels.
    Vec2 ScreenResolution() const;
    void UpdateCurrentCamera();
    void ChangeCameraDistance(float targetCameraDistance, float changeDuration);

private:
    void Start() override { ChangeCamera(defaultCamera); }

    Ref<VirtualCamera> currentCamera;
    CameraType currentCameraType = CameraType::Intro;
    CameraType previousCamera = CameraType::Intro;
    Ref<CameraNoise> currentShake;
};
