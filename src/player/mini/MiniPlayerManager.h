#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"

class MiniPlayer;

/// Spawns the level's mini aliens and keeps track of them.
class MiniPlayerManager : public MonoSingleton<MiniPlayerManager> {
public:
    Template<MiniPlayer> miniPlayerTemplate;

    const std::vector<Ref<MiniPlayer>>& MiniPlayers() const { return miniPlayers; }

    /// Adds one more, which follows `createPoint` from then on.
    void CreateMiniPlayer(Ref<GameObject> createPoint);
    void OnLevelEnd();

private:
    std::vector<Ref<MiniPlayer>> miniPlayers;
};
