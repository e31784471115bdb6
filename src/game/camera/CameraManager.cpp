/*
 * Keeps the virtual camera of the current type enabled and remembers the type before it.
 * ChangeCamera records the types, then UpdateCurrentCamera finds the matching camera and its noise
 * component, which the shake and distance effects use.
 */
#include "game/camera/CameraManager.h"

#include "platform/render/VirtualCamera.h"
#include "platform/tween/Tween.h"

namespace {

constexpr const char* ShakeId = "CameraShake";
constexpr float AmplitudePerIntensity = 0.2f;

}  // namespace

void CameraManager::ChangeCamera(CameraType cam) {
    CameraManager& self = *Instance();
    self.previousCamera = self.currentCameraType;
    self.currentCameraType = cam;
    self.UpdateCurrentCamera();
}

void CameraManager::UpdateCurrentCamera() {
    for (size_t i = 0; i < cameras.size(); ++i) {
        bool isCurrent = i == size_t(currentCameraType);
        cameras[i]->SetEnabled(isCurrent);
        if (!isCurrent) continue;
        currentCamera = cameras[i];
        currentShake = currentCamera->GetComponent<CameraNoise>();
    }
}

// ChangeCamera makes the camera being left the previous one, so a second call goes back again.
void CameraManager::OpenPreviousCamera() { ChangeCamera(Instance()->previousCamera); }

void CameraManager::SetShooterCameraFollowTarget(Ref<GameObject> target) { Instance()->focusShooterCam->follow = target; }

void CameraManager::Shake(float time, float intensity) {
    CameraManager& self = *Instance();
    if (!self.currentShake) return;
    // A fade still running would go on writing over the new amplitude.
    tween::KillId(ShakeId);
    float amplitude = self.currentShake->amplitude = AmplitudePerIntensity * intensity;
    // Looks up currentShake on each write, so the fade follows a change of camera and skips one
    // without noise.
    auto write = [&self](float value) {
        if (self.currentShake) self.currentShake->amplitude = value;
    };
    tween::Value(self, amplitude, 0, time, write).SetEase(Ease::Linear).SetId(ShakeId);
}

bool CameraManager::IsTargetVisible(Vec3 targetPos, float buffer) {
    Vec3 point = MainCamera()->WorldToViewportPoint(targetPos);
    // Points behind the camera have a negative z and are ruled out first. A buffer of 0.1 accepts
    // 0.1 to 0.9 on both axes.
    return point.z >= 0 && Rect{Vec2(buffer), Vec2(1 - buffer)}.Contains(Vec2(point));
}

Vec2 CameraManager::ScreenResolution() const {
    // The corner moves with the field of view and with the shape of the window, so it is placed as it is read.
    topRight->SetPosition(mainCamera->ViewportToWorldPoint({1, 1, mainCamera->farClip}));
    return glm::round(Vec2(mainCamera->WorldToScreenPoint(topRight->Position())));
}

void CameraManager::ChangeCameraDistance(float targetCameraDistance, float changeDuration) {
    Ref<CameraFraming> framing = currentCamera ? currentCamera->GetComponent<CameraFraming>() : nullptr;
    if (!framing) return Log::Error("The framing component of the current camera was not found");
    // Holds on to this framing, so the move finishes on the camera it began with even after a
    // switch.
    auto write = [framing](float distance) { framing->cameraDistance = distance; };
    tween::Value(framing, framing->cameraDistance, targetCameraDistance, changeDuration, write).SetEase(Ease::InOutQuad);
}
