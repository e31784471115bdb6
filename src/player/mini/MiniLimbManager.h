#pragma once

#include <vector>

#include "player/mini/MiniLegController.h"

class MiniArmController;
class MiniPlayer;

/// Sets up the mini alien's limbs and keeps its legs stepping.
class MiniLimbManager : public Component {
public:
    /// Keeps the feet. It is left behind in the world, so that they stay where they are put.
    Ref<GameObject> legTargetParents;
    std::vector<Ref<MiniLegController>> legControllers;
    std::vector<Ref<MiniArmController>> armControllers;

    Ref<MiniPlayer> OwningPlayer() const { return player; }

    void Init(Ref<MiniPlayer> owningPlayer);
    void OnGameFinished();

private:
    Routine LegRoutine(LegGroupType group);

    Ref<MiniPlayer> player;
};
