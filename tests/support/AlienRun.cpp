#include "support/AlienRun.h"

#include "content/scenes/Scenes.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelPartDatabase.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"
#include "platform/device/NotificationService.h"
#include "progression/tutorial/TutorialManager.h"

using namespace Tarvo::LevelParser;

namespace {

RoadPartHandler& MainRoad() { return *LevelManager::Instance()->loadedLevel->RoadManager()->MainRoad(); }

}  // namespace

AlienRun::AlienRun() {
    NotificationService::Get().AnswerPermission(true);
    TutorialManager::SetIsTutorialFinished(true);
    SaveData::SetIsMapTutorialCompleted(true);
    content::RegisterScenes();
    content::StartGameAtLoader();
    ReachMainRun();
}

void AlienRun::ReachMainRun() {
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() == GameStates::MainMenu; }));
    GameManager::GameStarted();
    ASSERT_TRUE(RunUntilState(Player::States::EventRun));
    SessionData::Instance()->IsEventFinished = true;
    ASSERT_TRUE(RunUntilState(Player::States::MainRun));
    RunFrames(2);
    for (Ref<LevelPart> part : MainRoad().GetComponentsInChildren<LevelPart>()) part->Owner().SetActive(false);
}

bool AlienRun::RunUntilState(Player::States state, double timeout) {
    return RunUntil([state] { return Alien().CurrentState() == state; }, timeout);
}

void AlienRun::SetArms(const std::vector<int>& levels) {
    for (size_t place = 0; place < Limbs().armControllers.size(); ++place)
        Limbs().UpdateLimb(Arm(place).LimbId(), LimbTypes(place < levels.size() ? levels[place] : 0));
}

std::vector<int> AlienRun::ArmLevels() const {
    std::vector<int> levels;
    for (Ref<ArmController> arm : Limbs().armControllers)
        if (arm->IsActive()) levels.push_back(int(arm->Level()));
    return levels;
}

GameObject& AlienRun::Place(const ParserBaseData& record, float ahead, float x) {
    GameObject& road = MainRoad().Owner();
    return *record.CreateObjectRuntime({road, road.InverseTransformPoint({x, 0, AlienPosition().z + ahead})});
}

GameObject& AlienRun::PlaceHumans(int count, float ahead) {
    ParserHumanGroupData group;
    group.AttributeType = HumanParserAttributeType::Normal;
    group.MoveSpeed1 = group.MoveSpeed2 = 4;
    group.HumanTypes.assign(size_t(count), HumanParserTypes::Normal);
    return Place(group, ahead);
}

GameObject& AlienRun::PlaceWall(float ahead) {
    ParserWallData wall;
    wall.IsWide = true;
    return Place(wall, ahead);
}

void AlienRun::JumpToRoadEnd() { ChangeWorldZ(Alien().Owner(), MainRoad().EndPoint()->Position().z - 8); }
