/*
 * Takes a level from scene load to reload. Awake has the level built, StartSequence waits for it
 * and opens the menu or the game, and the run ends in LevelCompleted or GameOver, which save the
 * gains before they raise their events. ReloadLevel clears the static ready flag, which the next
 * manager's Awake sets again. Progress passes between levels through SaveData.
 */
#include "game/flow/GameManager.h"

#include "framework/startup/LoadingManager.h"
#include "framework/wait/Wait.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "game/levels/LevelManager.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "progression/currency/CurrencyManager.h"
#include "services/analytics/TarvoAnalytics.h"
#include "ui/hud/ScoreManager.h"
#include "ui/panels/UIManager.h"

namespace {

/// Analytics count levels from 1.
int LevelNumber() { return SaveData::CurrentLevel() + 1; }

}  // namespace

GameStates GameManager::CurrentState() {
    // A test scene takes the game's place without a reload, and so leaves the ready flag on.
    return IsReady() && Find() ? Instance()->currentState : GameStates::LoadingLevel;
}

void GameManager::SetCurrentState(GameStates state) {
    Instance()->currentState = state;
    OnGameStateChange.Raise(state);
}

bool GameManager::IsBonusLevel() { return BonusLevelManager::Instance()->IsBonusLevelActive(); }

void GameManager::Awake() {
    MonoSingleton::Awake();
    // Ready means that this manager is awake, not that the level is loaded; StartSequence waits
    // for that separately.
    isReady = true;
    OnGameSceneLoad.Raise();
    LevelManager::Instance()->Create();
    SessionData::Instance()->Init();
}

void GameManager::Start() { StartRoutine(StartSequence()); }

Routine GameManager::StartSequence() {
    co_await NextFrame();
    co_await Until([] { return LevelManager::Instance()->IsLevelLoaded(); });
    if (!IsReady()) co_return;  // a reload has overtaken the load

    UIManager::HideLoading();
    if (skipMainMenu) {
        GameStarted();
    } else {
        SetCurrentState(GameStates::MainMenu);
        TarvoAnalytics::MainMenuLoadedEvent();
    }
}

void GameManager::GameStarted() {
    // Handlers of this event still read the old state, as the new one is written after it. The
    // events for completion and game over keep the same order.
    OnGameStarted.Raise();
    SetCurrentState(GameStates::Gameplay);
    if (IsBonusLevel())
        TarvoAnalytics::Checkpoint(fmt::format("BonusLevelStarted_{:02}", SaveData::BonusRoundLevel()));
    else
        TarvoAnalytics::LevelStartEvent(LevelNumber());
}

void GameManager::EndRun() {
    isRunning = false;
    SaveGains();
}

void GameManager::SaveGains() { ScoreManager::SaveGains(); }

void GameManager::LevelCompleted() {
    Instance()->EndRun();
    // Stored with what the level has paid; the result screen still reads the level that was played. A bonus level
    // goes back to the level that it was started from, and a won one owes its reward from now on, claimed or not.
    BonusLevelManager& event = *BonusLevelManager::Instance();
    if (!IsBonusLevel())
        SaveData::SetCompletedLevel(SaveData::CurrentLevel());
    else if (event.IsBonusQuestCompleted() && Player::Instance()->CurrentState() == Player::States::UfoFinish)
        event.ClaimBonus();
    OnLevelComplete.Raise();
    SetCurrentState(GameStates::LevelCompleted);
    if (IsBonusLevel()) {
        const char* result = BonusLevelManager::Instance()->IsBonusQuestCompleted() ? "success" : "fail";
        // Round 3, if won, is reported as BonusLevelFinished_03_success.
        TarvoAnalytics::Checkpoint(fmt::format("BonusLevelFinished_{:02}_{}", SaveData::BonusRoundLevel(), result));
    } else {
        TarvoAnalytics::LevelCompleteEvent(LevelNumber());
    }
    const double balance = CurrencyManager::GetAmount(CurrencyType::Money);
    TarvoAnalytics::ResourceEvent(SessionData::Instance()->CollectedMoneyInLevel, "Money", float(balance));
}

// Stores no completed level, so a reload brings the same level again.
void GameManager::GameOver() {
    Instance()->EndRun();
    OnGameOver.Raise();
    SetCurrentState(GameStates::GameOver);
    TarvoAnalytics::LevelFailEvent(LevelNumber());
}

void GameManager::NextLevel() {
    SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    SaveData::ClearCompletedLevel();
    ReloadLevel();
}

void GameManager::GoOnFromCompletedLevel() {
    // After level 7 is won, both stored numbers are 7, and the player moves on to 8. If they
    // differ, the current level stays as it is and only the mark is cleared.
    if (SaveData::CompletedLevel() == SaveData::CurrentLevel()) SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
    SaveData::ClearCompletedLevel();
}

void GameManager::ReloadLevel() {
    // Cleared at once, not when the loading screen is up, so that a StartSequence still waiting
    // for its level stops instead of opening the menu.
    isReady = false;
    UIManager::ShowLoading([] {
        // Tweens and waits go before the scene does, so that none begun in this level acts on
        // objects that are gone. Tweens marked "dontkill" run on.
        tween::KillAllExcept("dontkill");
        TarvoWait::KillAll();
        LoadingManager::LoadScene(std::string(GameSceneName));
    });
}
