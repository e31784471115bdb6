#include "content/camera/Cameras.h"

#include "content/Palette.h"
#include "game/camera/CameraManager.h"
#include "platform/render/Material.h"
#include "platform/render/VirtualCamera.h"
#include "player/Player.h"
#include "services/effects/PostProcessingManager.h"
#include "services/effects/UiPostProcessingManager.h"

namespace content {
namespace {

struct Shot {
    const char* name;
    float pitch;
    float yaw = 0;
    float fieldOfView = 55;
    /// From the followed object to the middle of the view.
    Vec3 offset;
    float distance;
    /// How much of the followed object's position counts on each axis, while it is on the road.
    Vec3 weight = vec::One;
    float blendTime = 0.9f;
    bool shakes = false;
    /// Where the view keeps the alien on a tall screen; see `CameraSettings::tallPivot`.
    float tallPivot = 0.5f;
};

/// The alien's height on a 9:16 screen while it runs, which a taller screen keeps, so that what it adds lies ahead.
constexpr float RunnerHeight = 0.27f;

/// Beyond this x the alien is in a UFO section, where the camera follows it in full.
constexpr float RoadReach = 4;
constexpr Vec3 Damping{0.45f, 0.4f, 0.12f};

// In the order of CameraType.
constexpr Shot Shots[] = {
    {.name = "Intro", .pitch = 22, .offset = {0, 0, 4.2f}, .distance = 20},
    {.name = "MainRoad",
     .pitch = 20,
     .offset = {-0.3f, 0, 15},
     .distance = 34,
     .weight = {0.35f, 1, 1},
     .shakes = true,
     .tallPivot = RunnerHeight},
    // Near enough for the smallest slot to be a fingertip wide. A taller screen shows more of the near floor, and nothing
    // beyond the pad.
    {.name = "EventRoad", .pitch = 70, .fieldOfView = 30, .offset = {0, 0, -2.1f}, .distance = 26, .tallPivot = 0.8f},
    {.name = "EndRoad",
     .pitch = 24,
     .offset = {0, 0, 12},
     .distance = 31.5f,
     .weight = {0.35f, 0.6f, 1},
     .shakes = true,
     .tallPivot = RunnerHeight},
    {.name = "Fail", .pitch = 24, .yaw = -14, .offset = {0, 1, 2}, .distance = 22, .weight = {0.8f, 1, 1}, .blendTime = 1.4f},
    {.name = "Win", .pitch = 14, .yaw = 20, .offset = {0, 1.5f, 0}, .distance = 16},
    {.name = "FocusShooter", .pitch = 18, .fieldOfView = 45, .offset = {0, 1.9f, 0}, .distance = 14, .blendTime = 0.7f},
};

VirtualCamera& AddVirtualCamera(GameObject& rig, const Shot& shot) {
    GameObject& object = rig.CreateChild(shot.name).SetLocalEuler({shot.pitch, shot.yaw, 0});
    auto& framing = object.Add<CameraFraming>();
    framing.offset = shot.offset;
    framing.cameraDistance = shot.distance;
    framing.weight = shot.weight;
    framing.weightedRangeX = RoadReach;
    framing.damping = Damping;
    framing.Frame(vec::Zero, 0, true);
    if (shot.shakes) object.Add<CameraNoise>();

    auto& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = shot.fieldOfView;
    camera.tallPivot = shot.tallPivot;
    camera.blendTime = shot.blendTime;
    camera.SetEnabled(false);
    return camera;
}

void AddScreenEffects(GameObject& camera) {
    auto& volume = camera.Add<PostProcessVolume>();
    volume.vignette = std::make_shared<Vignette>(Vignette{.intensity = 0.7f});
    auto& flashes = camera.Add<PostProcessingManager>();
    flashes.postProcessVolume = volume;
    flashes.animSpeed = 6;
    flashes.hitColor = palette::Warning;
    flashes.addArmColor = palette::Go;

    auto& ripple = camera.Add<RipplePostProcessor>();
    ripple.rippleMaterial = std::make_shared<Material>("ripple");
    camera.Add<UiPostProcessingManager>().ripple = ripple;
}

}  // namespace

CameraManager& AddCameras(Scene& scene) {
    GameObject& rig = scene.CreateObject("CameraManager");
    GameObject& eye = rig.CreateChild("Main camera");
    auto& camera = eye.Add<Camera>();
    camera.nearClip = 2;
    camera.narrowestAspect = 9.f / 16;
    eye.Add<CameraBrain>();
    AddScreenEffects(eye);

    auto& manager = rig.Add<CameraManager>();
    manager.mainCamera = camera;
    manager.topRight = eye.CreateChild("Top right");
    for (const Shot& shot : Shots) manager.cameras.push_back(AddVirtualCamera(rig, shot));
    manager.focusShooterCam = manager.cameras[size_t(CameraType::FocusShooter)];
    return manager;
}

void AimCameras(CameraManager& manager, const Player& alien) {
    for (Ref<VirtualCamera> camera : manager.cameras) camera->follow = alien.ascendRoot;
}

}  // namespace content
