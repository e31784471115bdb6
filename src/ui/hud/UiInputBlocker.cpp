#include "ui/hud/UiInputBlocker.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"

void UiInputBlocker::Activate() { Instance()->cg->SetShown(true); }

void UiInputBlocker::Deactivate() { Instance()->cg->SetShown(false); }

bool UiInputBlocker::IsBlocking() { return Instance()->cg->blocksRaycasts; }

void UiInputBlocker::Awake() {
    MonoSingleton::Awake();
    // A reload ends the flows that would have freed the input.
    GameManager::OnGameSceneLoad.Add(this, Deactivate);
}
