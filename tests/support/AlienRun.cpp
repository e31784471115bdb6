/*
 * Brings the game to a running alien on a road whose sheet holds nothing but the level's end, then
 * lets a test set the arms and place objects relative to the alien. Objects are built from the
 * same record types as a level's, as children of the main road.
 */
#include "support/AlienRun.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/humans/Human.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"

using namespace Tarvo::LevelParser;

namespace {

RoadPartHandler& MainRoad() { return *LevelManager::Instance()->loadedLevel->RoadManager()->MainRoad(); }

}  // namespace

AlienRun::AlienRun() {
    StartGame({.sheet = "20,F,Level End"});
    StartRun();
    RunFrames(2);
}

bool AlienRun::RunUntilState(Player::States state, double timeout) {
    return RunUntil([state] { return Alien().CurrentState() == state; }, timeout);
}

void AlienRun::SetArms(const std::vector<int>& levels) {
    // Goes through every arm place: with {3, 1} the first two get 3 and 1, and the rest get 0.
    // Levels beyond the last place are ignored.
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
    // The point is given in world space and converted, since the record takes a position local to
    // the road.
    return *record.CreateObjectRuntime({road, road.InverseTransformPoint({x, 0, AlienPosition().z + ahead})});
}

std::vector<Ref<Human>> AlienRun::PlaceHumans(int count, float ahead, float x) {
    ParserHumanGroupData group;
    group.AttributeType = HumanParserAttributeType::Normal;
    group.MoveSpeed1 = group.MoveSpeed2 = 4;
    group.HumanTypes.assign(size_t(count), HumanParserTypes::Normal);
    GameObject& object = Place(group, ahead, x);
    // The humans are collected only after three frames, in which the alien runs on, so they are
    // then nearer than `ahead`.
    RunFrames(3);
    return object.GetComponentsInChildren<Human>();
}

GameObject& AlienRun::PlaceWall(float ahead) {
    ParserWallData wall;
    wall.IsWide = true;
    return Place(wall, ahead);
}

void AlienRun::JumpToRoadEnd() { ChangeWorldZ(Alien().Owner(), MainRoad().EndPoint()->Position().z - 8); }
