/*
 * Starts the game from a press on the panel itself, not on a child, and only in the main menu
 * state.
 */
#include "ui/panels/UiPanelMainMenu.h"

#include "game/flow/GameManager.h"

void UiPanelMainMenu::StartButton() {
    if (GameManager::CurrentState() == GameStates::MainMenu) GameManager::GameStarted();
}

void UiPanelMainMenu::OnPointerDown(const PointerEvent& event) {
    if (event.hit == &Owner()) StartButton();
}
