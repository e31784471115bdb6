/*
 * Reloads the level on the first tap and ignores further ones until the panel appears again.
 */
#include "ui/panels/UiPanelGameOver.h"

#include "game/flow/GameManager.h"

void UiPanelGameOver::OnTapToContinueClick() {
    if (!std::exchange(isTapToContinueClicked, true)) GameManager::ReloadLevel();
}
