#pragma once

#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"
#include "support/GameTest.h"

/// The real game on a small sheet, with an alien of one arm at the start of its main run.
class RoadTest : public GameTest {
protected:
    /// Starts a new game each time. `prepare` may store values first.
    void Play(const std::string& rows, int length = 14, Action prepare = {}) {
        NewApplication();
        StartGame({.sheet = fmt::format("{}\n{}, F, Level End", rows, length), .prepare = std::move(prepare)});
        StartRun();
    }

    void RunPast(const GameObject& object, float beyond = 4) {
        const float z = object.Position().z + beyond;
        Await("the alien to pass " + object.Name(), [z] { return AlienPosition().z >= z; });
    }

    /// From the lowest up.
    static std::vector<int> ArmLevels() {
        std::vector<int> levels;
        for (Ref<ArmController> arm : Alien().LimbManager()->armControllers)
            if (arm->IsActive()) levels.push_back(int(arm->Level()));
        std::ranges::sort(levels);
        return levels;
    }
};
