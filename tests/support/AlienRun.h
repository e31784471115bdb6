#pragma once

#include "game/levels/LevelRecords.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/limbs/ArmController.h"
#include "support/GameTest.h"

/// The real game with the alien running down an empty main road, for a test to put things in its way.
class AlienRun : public GameTest {
protected:
    AlienRun();

    /// Gives the first arm places these levels, and empties the others.
    void SetArms(const std::vector<int>& levels);
    /// The levels of the arms that the alien has, in order of place.
    std::vector<int> ArmLevels() const;
    /// Makes a record's object `ahead` units in front of the alien.
    GameObject& Place(const Tarvo::LevelParser::ParserBaseData& record, float ahead, float x = 0);
    std::vector<Ref<Human>> PlaceHumans(int count, float ahead, float x = 0);
    GameObject& PlaceWall(float ahead);
    /// Skips to just before the end road.
    void JumpToRoadEnd();

    static LimbManager& Limbs() { return *LimbManager::Instance(); }
    static ArmController& Arm(size_t place) { return *Limbs().armControllers.at(place); }
    /// Unlike `AlienPosition`, it rises in a flight.
    static Vec3 BodyPosition() { return Alien().ascendRoot->Position(); }
    [[nodiscard]] bool RunUntilState(Player::States state, double timeout = 30);
};
