/*
 * Checks the cameras through what they show: points of the world are projected to the viewport,
 * viewport points are cast back to the ground, and the eye is followed from frame to frame. The
 * tests share a fixture that loads the cameras into a scene and has them follow a plain object,
 * the runner. A test first settles on a camera, then changes the screen, the projection or an
 * effect and measures again. Full-screen flashes and the ripple are checked on the same rig.
 */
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
    // The scene must be loaded and have run a frame before the manager is fetched. All cameras are
    // given the runner, so a test may switch to another one without further setup, and the last
    // three frames let the view take up its new target.
    CameraRig() {
        Scenes::Register("Rig", content::AddCameras);
        Scenes::Load("Rig");
        RunFrames();
        manager = CameraManager::Instance();
        runner = GameObject::Create("Runner");
        for (Ref<VirtualCamera> camera : manager->cameras) camera->follow = runner;
        RunFrames(3);
    }

    // Two seconds outlast the blend between cameras, so later measurements see a view at rest.
    void SettleOn(CameraType type) {
        CameraManager::ChangeCamera(type);
        RunSeconds(2);
    }
    // The offset is in world axes from the runner, not in camera axes. The result runs from 0 to 1
    // across the screen, with y = 0 at its foot.
    Vec3 Viewport(Vec3 offset) const { return CameraManager::MainCamera()->WorldToViewportPoint(runner->Position() + offset); }
    Vec3 Eye() const { return CameraManager::MainCamera()->Owner().Position(); }
    /// Where the ray through a point of the viewport meets the ground, relative to the runner.
    Vec3 GroundAt(Vec2 viewport) const {
        // The ground is the plane y = 0, reached where origin.y + t * direction.y = 0. An eye 10
        // up with a direction.y of -0.5 gives t = 20. The ray must not run level, or this divides
        // by zero.
        const Ray ray = CameraManager::MainCamera()->ViewportPointToRay(viewport);
        return ray.PointAt(-ray.origin.y / ray.direction.y) - runner->Position();
    }
    float Amplitude() const { return manager->CurrentCamera()->GetComponent<CameraNoise>()->amplitude; }

    Ref<CameraManager> manager;
    Ref<GameObject> runner;
};

TEST_F(CameraRig, TheRunIsFramedOnEveryScreenShape) {
    runner->SetPosition({0, 0, 300});
    SettleOn(CameraType::MainRoad);
    // The alien's middle, and the road at the foot of a screen of the shape that the interface is laid out for.
    constexpr Vec3 Middle{0, 1, 0};
    // Both reference values are measured on the 540 by 960 screen before the loop changes the
    // size.
    Screen::SetSize(540, 960);
    const float middleOnLaidOut = Viewport(Middle).y;
    const float footOfLaidOut = GroundAt({0.5f, 0}).z;
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)}) {
        // No frame runs between the resize and the checks, so the framing has to answer to the new
        // size at once.
        Screen::SetSize(int(size.x), int(size.y));
        EXPECT_EQ(manager->ScreenResolution(), size);
        // The alien's middle stays in the lowest three tenths of the screen, and its height there
        // may shift by no more than a hundredth between shapes.
        EXPECT_LT(Viewport(Middle).y, 0.3f) << size.y;
        EXPECT_NEAR(Viewport(Middle).y, middleOnLaidOut, 0.01f) << size.y;
        // What a taller screen adds lies mostly ahead, and little of it in front of the camera.
        EXPECT_GT(GroundAt({0.5f, 0}).z, footOfLaidOut - 1.5f) << size.y;
        // A width of 2.84 units at the alien's height takes 17 to 29 hundredths of the screen's
        // width, whatever the shape.
        EXPECT_NEAR(Viewport({1.42f, 1, 0}).x - Viewport({-1.42f, 1, 0}).x, 0.23f, 0.06f);
        for (Vec3 point : {Vec3(-5, 0, 0), {5, 0, 0}, {-6.7f, 0, 5}, {0, 3.5f, 40}})
            EXPECT_TRUE(CameraManager::IsTargetVisible(runner->Position() + point, 0)) << size.y << ": " << point.x;
    }
    // A point straight behind the eye would project to the middle of the viewport if the sign of
    // its depth were ignored, so being in front has to be tested separately.
    EXPECT_FALSE(CameraManager::IsTargetVisible(Eye() - CameraManager::MainCamera()->Owner().Forward(), 0));

    // A UFO section, far off the road.
    runner->SetPosition({-18, 14, 300});
    // The runner has jumped 18 units sideways and 14 up, and the camera needs time to come after
    // it.
    RunSeconds(2);
    EXPECT_TRUE(CameraManager::IsTargetVisible(runner->Position(), 0.15f));
}

TEST_F(CameraRig, TheMergeAreaShowsNothingBeyondItsPadOnAnyScreen) {
    // The pad reaches ten units ahead of the alien, and its rim starts a little short of that.
    constexpr float RimAhead = 8;
    SettleOn(CameraType::EventRoad);
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260), Vec2(720, 960)}) {
        Screen::SetSize(int(size.x), int(size.y));
        // The middle of the screen's top edge sees the farthest ground along the centre line, so
        // if that is short of the rim, so is the ground below it on that line.
        EXPECT_LT(GroundAt({0.5f, 1}).z, RimAhead) << size.y;
    }
}

TEST_F(CameraRig, ScreenPointsRaysAndWorldPointsAgree) {
    SettleOn(CameraType::MainRoad);
    Camera& camera = *CameraManager::MainCamera();
    // The offset is in world axes and off the view's centre, so an error in x, y or depth would
    // show in the comparisons below.
    const Vec3 point = camera.Owner().Position() + Vec3(2, -3, 20);
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
        Screen::SetSize(int(size.x), int(size.y));
        for (bool orthographic : {false, true}) {
            camera.orthographic = orthographic;
            Vec3 screen = camera.WorldToScreenPoint(point);
            EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
            Ray ray = camera.ScreenPointToRay(Vec2(screen));
            // The distance from the origin serves as the ray parameter, which holds because the
            // direction has unit length.
            EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 1e-3f);
            // The picture is drawn where the mappings say.
            const RenderView view = camera.View();
            // Dividing by w gives coordinates from -1 to 1, which are then moved to 0 to 1 and
            // scaled to pixels: 0 becomes 270 on a screen 540 wide. An orthographic projection
            // leaves w at 1, so the same formula serves both modes.
            const Vec4 clip = view.projection * view.view * Vec4(point, 1);
            EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * size, Vec2(screen)), 0.05f) << size.y << orthographic;
        }
    }
}

TEST_F(CameraRig, ARectangleNeverSpansMoreOfTheScreenThanItsProjectionAllows) {
    SettleOn(CameraType::EndRoad);
    Camera& camera = *CameraManager::MainCamera();
    const Vec3 eye = camera.Owner().Position();
    // The centre is given in the camera's directions, while the half sides are world vectors from
    // the centre to the middles of two adjoining edges.
    struct Case {
        Vec3 ahead, halfSide, otherHalfSide;
    };
    // Upright labels ahead, to the side and far off, and a tilted board.
    const Case cases[] = {{{0, -4, 12}, {1.3f, 0, 0}, {0, 0.45f, 0}},
                          {{3, 2, 40}, {1.3f, 0, 0}, {0, 0.45f, 0}},
                          {{-8, -10, 90}, {1.3f, 0, 0}, {0, 0.45f, 0}},
                          {{1, -2, 15}, {0.8f, 0.3f, 0.5f}, {-0.2f, 0.9f, 0.4f}}};
    for (Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
        Screen::SetSize(int(size.x), int(size.y));
        for (bool orthographic : {false, true}) {
            camera.orthographic = orthographic;
            const Camera::Projection projection = camera.CurrentProjection();
            for (const Case& shape : cases) {
                const Vec3 centre = eye + camera.Owner().TransformDirection(shape.ahead);
                float lowest = INFINITY, highest = -INFINITY;
                // Samples a 9 by 9 grid over the rectangle. The factor i / 4 - 1 runs from -1 at i
                // = 0 through 0 at 4 to 1 at 8, so corners and edges are included.
                for (int i = 0; i <= 8; ++i) {
                    for (int j = 0; j <= 8; ++j) {
                        const Vec3 point =
                            centre + (float(i) / 4 - 1) * shape.halfSide + (float(j) / 4 - 1) * shape.otherHalfSide;
                        const float y = projection.WorldToScreenPoint(point).y;
                        lowest = std::min(lowest, y);
                        highest = std::max(highest, y);
                    }
                }
                const float spanned = highest - lowest;
                // The estimate may be too generous but never too small: the height really spanned
                // must be accepted, and one and a half times that height refused.
                EXPECT_TRUE(projection.MaySpan(spanned, centre, shape.halfSide, shape.otherHalfSide))
                    << size.y << orthographic << shape.ahead.z;
                // Close enough to tell a far label from a near one.
                EXPECT_FALSE(projection.MaySpan(1.5f * spanned, centre, shape.halfSide, shape.otherHalfSide))
                    << size.y << orthographic << shape.ahead.z;
            }
        }
        // The loop above ends in orthographic mode, but the case below is about perspective.
        camera.orthographic = false;
        // Reaching behind the camera, it may span anything.
        EXPECT_TRUE(camera.CurrentProjection().MaySpan(1e6f, eye + 2.f * camera.Owner().Forward(), camera.Owner().Forward() * 3.f,
                                                       camera.Owner().Up()));
    }
}

TEST_F(CameraRig, SwitchesBlendWithoutAJumpEvenWhenInterrupted) {
    SettleOn(CameraType::EventRoad);
    Vec3 start = Eye(), last = start;
    CameraManager::ChangeCamera(CameraType::MainRoad);
    for (int frame = 0; frame < 90; ++frame) {
        // Half a second in, the eye has left its start by more than 3 units, which proves that the
        // way back begins in the middle of a blend and not at its end.
        if (frame == 15) {
            EXPECT_GT(Distance(Eye(), start), 3);
            CameraManager::OpenPreviousCamera();
        }
        RunFrames();
        // The exchange hands back the eye of the frame before and stores the present one. No frame
        // runs between the two calls of Eye, so their order does not matter.
        EXPECT_LT(Distance(std::exchange(last, Eye()), Eye()), 1.5f) << frame;
    }
    EXPECT_LT(Distance(Eye(), start), 1e-3f);
    // An interrupted blend must not leave a second camera switched on.
    EXPECT_EQ(std::ranges::count_if(manager->cameras, [](auto camera) { return camera->IsEnabled(); }), 1);
}

TEST_F(CameraRig, AShakeRestartsAndFadesAndTheDistanceEases) {
    SettleOn(CameraType::MainRoad);
    Vec3 rest = Eye();
    CameraManager::Shake(0.2f, 10);
    RunFrames(2);
    // The second shake starts while the first is two frames old. Its amplitude is down to about
    // 0.5 after half a second, and after 1.1 seconds the eye is back at rest.
    CameraManager::Shake(1, 5);
    RunSeconds(0.5);
    EXPECT_NEAR(Amplitude(), 0.5f, 0.04f);
    EXPECT_GT(Distance(Eye(), rest), 1e-3f);
    RunSeconds(0.6);
    EXPECT_LT(Distance(Eye(), rest), 1e-4f);

    // The eye moves straight back along its view, so 4 more units of camera distance put it 4
    // units from its resting place. The 0.6 seconds outlast the easing of 0.5.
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
    // This is 0.45 seconds into the second flash but 0.75 after the start of the first. Both write
    // to the same volume, so the fade of the first must no longer lower the weight.
    EXPECT_EQ(volume.weight, 1);
    EXPECT_EQ(volume.vignette->color, palette::Go);
    RunSeconds(0.5);
    EXPECT_EQ(volume.weight, 0);
}

TEST_F(CameraRig, ARippleBendsThePictureAndDiesAway) {
    Screen::SetSize(135, 240);
    // The red post gives the picture an edge to bend, since a ripple over a uniform background
    // would change no pixel.
    AddMesh(*runner, CachedMesh("Post", [](MeshBuilder& m) { m.Box({2, 30, 2}).Paint(Color::Red); }));
    Texture still = picture::Take();
    UiPostProcessingManager::Instance()->PlayRippleAtCenter();
    RunFrames(3);
    const Material& material = *UiPostProcessingManager::Instance()->ripple->rippleMaterial;
    // The amount starts at 50 and has lost a tenth twice after three frames, which makes 40.5. The
    // centre at 120 is half of the screen's 240.
    EXPECT_FLOAT_EQ(material.GetFloat("_Amount"), 50 * 0.9f * 0.9f);
    EXPECT_EQ(material.GetFloat("_CenterY"), 120);
    EXPECT_FALSE(std::ranges::equal(picture::Take().Bytes(), still.Bytes()));
    RunSeconds(3);
    // Byte equality demands that the effect ends completely, not merely that it becomes too weak
    // to see.
    EXPECT_TRUE(std::ranges::equal(picture::Take().Bytes(), still.Bytes()));
}

}  // namespace
