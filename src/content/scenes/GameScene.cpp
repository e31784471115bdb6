#include "content/alien/Alien.h"
#include "content/camera/Cameras.h"
#include "content/environment/Environments.h"
#include "content/flow/FlowContent.h"
#include "content/humans/Humans.h"
#include "content/merge/MergeArea.h"
#include "content/parts/Parts.h"
#include "content/scenes/Scenes.h"
#include "game/flow/GameManager.h"
#include "game/flow/SessionData.h"
#include "progression/tutorial/TutorialShooter.h"

namespace content {
namespace {

/// Everything that a level sheet can place. A template's name is its label.
std::vector<Template<>> LevelParts() {
    std::vector<Template<>> parts = RoadPartTemplates();

    // Humans and vehicles
    std::ranges::copy(HumanPartTemplates(), std::back_inserter(parts));

    return parts;
}

}  // namespace

// Objects wake and start in the order in which they are added here.
void BuildGameScene(Scene& scene) {
    scene.CreateObject("SessionData").Add<SessionData>();
    AddTransformHolder(scene);

    CameraManager& cameras = AddCameras(scene);
    AddEnvironments(scene);

    AddLevels(scene, LevelParts());

    AddRoadPartServices(scene);

    AimCameras(cameras, AddAlien(scene));
    AddMergeArea(scene);

    // The shooter's lesson
    scene.CreateObject("TutorialShooter").Add<TutorialShooter>();

    // Last, since it announces the scene and builds the level as it wakes.
    scene.CreateObject("GameManager").Add<GameManager>();
}

}  // namespace content
