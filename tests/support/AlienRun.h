#pragma once

#include "game/levels/LevelRecords.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/limbs/ArmController.h"
#include "support/EngineTest.h"

/// The real game with the alien running down a main road that has been cleared, for a test to put things in its way.
class AlienRun : public EngineTest {
protected:
    AlienRun();

    /// Plays from the loading of a level to the start of its main run.
    void ReachMainRun();
    /// Gives the first arm places these levels, and empties the others.
    void SetArms(const std::vector<int>& levels);
    /// The levels of the arms that the alien has, in order of place.
    std::vector<int> ArmLevels() const;
    /// Makes a record's object `ahead` units in front of the alien.
    GameObject& Place(const Tarvo::LevelParser::ParserBaseData& record, float ahead, float x = 0);
    GameObject& PlaceHumans(int count, float ahead);
    GameObject& PlaceWall(float ahead);
    /// Skips to just before the end road.
    void JumpToRoadEnd();

    static Player& Alien() { return *Player::Instance(); }
    static LimbManager& Limbs() { return *LimbManager::Instance(); }
    static ArmController& Arm(size_t place) { return *Limbs().armControllers.at(place); }
    static Vec3 AlienPosition() { return Alien().ascendRoot->Position(); }
    [[nodiscard]] bool RunUntilState(Player::States state, double timeout = 30);
};
