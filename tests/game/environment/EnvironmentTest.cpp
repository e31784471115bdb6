/*
 * Checks which place the saved chapter, the tutorial flags and the bonus level lead to, and then
 * measures the places themselves. The fixture loads the bonus manager, the cameras and the
 * environments into one scene. Choices are tested through the manager, while the measurements
 * instantiate a place from its template, examine it and destroy it again. These look at the free
 * space beside the road and at the cost of a drawn frame.
 */
#include "content/camera/Cameras.h"
#include "content/environment/Environments.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/camera/CameraManager.h"
#include "game/environment/EnvironmentManager.h"
#include "game/environment/FogManager.h"
#include "game/environment/Scenery.h"
#include "game/flow/SaveData.h"
#include "game/ufo/UfoBonus.h"
#include "platform/device/Screen.h"
#include "platform/render/Mesh.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VirtualCamera.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

class Environments : public EngineTest {
protected:
    Environments() {
        Scenes::Register("Places", [](Scene& scene) {
            scene.CreateObject("BonusLevelManager").Add<BonusLevelManager>();
            content::AddCameras(scene);
            content::AddEnvironments(scene);
        });
        Scenes::Load("Places");
        RunFrames(3);
        manager = EnvironmentManager::Instance();
    }

    // Stores the chapter before initializing, because the manager chooses from the saved value.
    // The returned reference turns empty once a later call replaces the place.
    Ref<Environment> Enter(int chapter) {
        SaveData::SetEndRoadLevel(chapter);
        manager->Initialize();
        RunFrames();
        return manager->CurrentEnvironment();
    }

    /// Visits each of the five places in turn.
    void ForEachPlace(const std::function<void(Environment&)>& visit) {
        // The bonus place is kept apart from the manager's list, so it is added by hand.
        std::vector<Template<Environment>> places{manager->bonusLevelEnvironment};
        for (const EnvironmentTemplate& place : manager->environmentTemplates) places.push_back(place.source);
        for (const auto& place : places) {
            SCOPED_TRACE(place.Name());
            Ref<Environment> environment = Instantiate(place);
            environment->Init();
            RunFrames();
            visit(*environment);
            // Destroyed at once, so that its meshes do not count in the measurements of the next
            // place.
            DestroyNow(environment->Owner());
        }
    }

    Ref<EnvironmentManager> manager;
};

TEST_F(Environments, TheChapterChoosesThePlaceOnceTheTutorialIsOver) {
    EXPECT_FALSE(EnvironmentManager::CurrentRoadMaterial());
    // Chapter 1 leads to the empty place until both tutorial flags below are set.
    EXPECT_EQ(Enter(1)->Type(), EnvironmentType::Empty);

    TutorialManager::SetIsTutorialFinished(true);
    SaveData::SetIsMapTutorialCompleted(true);
    Ref<Environment> coast = Enter(1);
    EXPECT_EQ(coast->Type(), EnvironmentType::California);
    EXPECT_EQ(RenderSettings::Get().fogColor, coast->backgroundColor);
    // Entering the same chapter again keeps the existing instance, whereas chapter 7 replaces it,
    // after which the old reference tests false.
    EXPECT_EQ(Enter(1), coast);
    EXPECT_EQ(Enter(7)->Type(), EnvironmentType::Empty);
    EXPECT_FALSE(coast);

    // An active bonus level takes precedence over the chapter: chapter 1 now gives Mars.
    BonusLevelManager::Instance()->ActivateBonusLevel();
    EXPECT_EQ(Enter(1)->Type(), EnvironmentType::Mars);
}

TEST_F(Environments, SceneryKeepsClearOfTheRoadAndOfAUfoDeck) {
    // Finds the smallest distance from x = 0 among vertices above the ground, so flat ground may
    // cross the road. With no such vertex it returns infinity.
    auto nearestTo = [](const GameObject& side) {
        float nearest = INFINITY;
        for (Ref<SceneryStrip> strip : side.GetComponentsInChildren<SceneryStrip>(true))
            for (const auto& tile : strip->tiles)
                for (const Vertex& vertex : tile->Vertices())
                    if (Vec3 point = strip->Owner().TransformPoint(vertex.position); point.y > 0)
                        nearest = std::min(nearest, std::abs(point.x));
        return nearest;
    };
    ForEachPlace([&](Environment& place) {
        EXPECT_EQ(place.GetComponentsInChildren<SceneryStrip>().size(), 2u);
        // A UFO on the left pushes that side's scenery out beyond 19.5 units, while the right side
        // stays where it was and still leaves 6.8 units free.
        place.InitUfo(UfoDirectionType::Left);
        EXPECT_GT(nearestTo(*place.leftParent), 19.5f);
        EXPECT_EQ(place.rightParent->Position().x, 0);
        EXPECT_GT(nearestTo(*place.rightParent), 6.8f);
    });
}

TEST_F(Environments, EachPlaceFitsItsShareOfAFrameInTheClearestAir) {
    Screen::SetSize(135, 240);
    CameraManager::Instance()->cameras[size_t(CameraType::EndRoad)]->follow =
        GameObject::Create("Runner").SetPosition({0, 0, 400});
    CameraManager::ChangeCamera(CameraType::EndRoad);
    FogManager::Instance()->ChangeEndAreaFog();
    // The fog needs about a second to reach its end distance of 800, where it hides the least and
    // the frame costs the most.
    RunSeconds(1.1);
    EXPECT_EQ(RenderSettings::Get().fogEnd, 800);
    ForEachPlace([](Environment&) {
        DrawStats stats = picture::DrawFrame(AntiAliasing::Off);
        EXPECT_LE(stats.drawCalls, 16);
        EXPECT_LE(stats.triangles, 45000);
        // The lower bound catches a place that is not drawn at all, which would meet both upper
        // limits.
        EXPECT_GT(stats.triangles, 10000);
    });
}

}  // namespace
