#include "ui/map/UiMapManager.h"

#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"

bool UiMapManager::IsMapAnimating() {
    const Ref<UiMapManager> map = Find();
    return map && (map->isMapAnimating || SaveData::IsUfoReached());
}

bool UiMapManager::IsMapClosed() {
    const Ref<UiMapManager> map = Find();
    return !map || !map->cg->interactable;
}
