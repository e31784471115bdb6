/*
 * Spawns mini aliens under this object, each following the point it was created at, and passes the
 * level's end on to them.
 */
#include "player/mini/MiniPlayerManager.h"

#include "player/mini/MiniPlayer.h"

void MiniPlayerManager::CreateMiniPlayer(Ref<GameObject> createPoint) {
    miniPlayers.push_back(Instantiate(miniPlayerTemplate, createPoint->Position(), createPoint->Rotation(), Owner()));
    miniPlayers.back()->Init(createPoint);
}

void MiniPlayerManager::OnLevelEnd() {
    for (Ref<MiniPlayer> miniPlayer : miniPlayers) miniPlayer->OnLevelEnd();
}
