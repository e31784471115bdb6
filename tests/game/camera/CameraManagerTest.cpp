#include "content/Palette.h"
#include "content/camera/Cameras.h"
#include "game/camera/CameraManager.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Picture.h"
#include "platform/render/VirtualCamera.h"
#include "services/effects/PostProcessingManager.h"
#include "services/effects/UiPostProcessingManager.h"
#include "support/EngineTest.h"

namespace {

class CameraRig : public EngineTest {
protected:
    CameraRig() {
        Scenes::Register("Rig", content::AddCameras);
        Scenes::Load("Rig");
        RunFrames();
        manager = CameraManager::Instance();
        runner = GameObject::Create("Runner");
        for (Ref<VirtualCamera> camera : manager->cameras) camera->follow = runner;
        RunFrames(3);
    }

    void SettleOn(CameraType type) {
        CameraManager::ChangeCamera(type);
        RunSeconds(2);
    }
    Vec3 Viewport(Vec3 offset) const { return CameraManager::MainCamera()->WorldToViewportPoint(runner->Position() + offset); }
    Vec3 Eye() const { return CameraManager::MainCamera()->Owner().Position(); }
    float Amplitude() const { return manager->CurrentCamera()->GetComponent<CameraNoise>()->amplitude; }

    Ref<CameraManager> manager;
    Ref<GameObject> runner;
};

TEST_F(CameraRig, TheRunIsFramedOnEveryScreenShape) {
    runner->SetPosition({0, 0, 300});
    SettleOn(CameraType::MainRoad);
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)}) {
        Screen::SetSize(int(size.x), int(size.y));
        EXPECT_EQ(manager->ScreenResolution(), size);
        EXPECT_LT(Viewport(vec::Zero).y, 1 / 3.f);
        EXPECT_NEAR(Viewport({1.42f, 1, 0}).x - Viewport({-1.42f, 1, 0}).x, 0.23f, 0.06f);
        for (Vec3 point : {Vec3(-5, 0, 0), {5, 0, 0}, {-6.7f, 0, 5}, {0, 3.5f, 40}})
            EXPECT_TRUE(CameraManager::IsTargetVisible(runner->Position() + point, 0)) << size.y << ": " << point.x;
    }
    EXPECT_FALSE(CameraManager::IsTargetVisible(Eye() - CameraManager::MainCamera()->Owner().Forward(), 0));

    // A UFO section, far off the road.
    runner->SetPosition({-18, 14, 300});
    RunSeconds(2);
    EXPECT_TRUE(CameraManager::IsTargetVisible(runner->Position(), 0.15f));
}

TEST_F(CameraRig, ScreenPointsRaysAndWorldPointsAgree) {
    SettleOn(CameraType::Fail);
    Camera& camera = *CameraManager::MainCamera();
    const Vec3 point{2, 1, 5};
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
        Ray ray = camera.ScreenPointToRay(Vec2(screen));
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(CameraRig, SwitchesBlendWithoutAJumpEvenWhenInterrupted) {
    SettleOn(CameraType::EventRoad);
    Vec3 start = Eye(), last = start;
    CameraManager::ChangeCamera(CameraType::MainRoad);
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 15) {
            EXPECT_GT(Distance(Eye(), start), 3);
            CameraManager::OpenPreviousCamera();
        }
        RunFrames();
        EXPECT_LT(Distance(std::exchange(last, Eye()), Eye()), 1.5f) << frame;
    }
    EXPECT_LT(Distance(Eye(), start), 1e-3f);
    EXPECT_EQ(std::ranges::count_if(manager->cameras, [](auto camera) { return camera->IsEnabled(); }), 1);
}

TEST_F(CameraRig, AShakeRestartsAndFadesAndTheDistanceEases) {
    SettleOn(CameraType::MainRoad);
    Vec3 rest = Eye();
    CameraManager::Shake(0.2f, 10);
    RunFrames(2);
    CameraManager::Shake(1, 5);
    RunSeconds(0.5);
    EXPECT_NEAR(Amplitude(), 0.5f, 0.04f);
    EXPECT_GT(Distance(Eye(), rest), 1e-3f);
    RunSeconds(0.6);
    EXPECT_LT(Distance(Eye(), rest), 1e-4f);

    manager->ChangeCameraDistance(manager->CurrentCamera()->GetComponent<CameraFraming>()->cameraDistance + 4, 0.5f);
    RunSeconds(0.6);
    EXPECT_NEAR(Distance(Eye(), rest), 4, 1e-3f);
}

TEST_F(CameraRig, ANewFlashTakesOverTheOldOne) {
    PostProcessingManager& flashes = *PostProcessingManager::Instance();
    const PostProcessVolume& volume = *flashes.postProcessVolume;
    flashes.PlayHitEffect();
    RunSeconds(0.3);
    EXPECT_EQ(volume.weight, 1);
    EXPECT_EQ(volume.vignette->color, palette::Warning);
    flashes.PlayAddArmEffect();
    RunSeconds(0.45);
    EXPECT_EQ(volume.weight, 1);
    EXPECT_EQ(volume.vignette->color, palette::Go);
    RunSeconds(0.5);
    EXPECT_EQ(volume.weight, 0);
}

TEST_F(CameraRig, ARippleBendsThePictureAndDiesAway) {
    Screen::SetSize(135, 240);
    AddMesh(*runner, CachedMesh("Post", [](MeshBuilder& m) { m.Box({2, 30, 2}).Paint(Color::Red); }));
    Texture still = picture::Take();
    UiPostProcessingManager::Instance()->PlayRippleAtCenter();
    RunFrames(3);
    const Material& material = *UiPostProcessingManager::Instance()->ripple->rippleMaterial;
    EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), 50 * 0.9f * 0.9f);
    EXPECT_EQ(material.GetFloat("_CenterY"), 120);
    EXPECT_FALSE(std::ranges::equal(picture::Take().Bytes(), still.Bytes()));
    RunSeconds(3);
    EXPECT_TRUE(std::ranges::equal(picture::Take().Bytes(), still.Bytes()));
}

}  // namespace
