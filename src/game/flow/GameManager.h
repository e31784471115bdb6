#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Static.h"

enum class GameStates { LoadingLevel, MainMenu, Gameplay, GameOver, LevelCompleted };

/// The state of one level, from its assembly to the reload that brings the next.
class GameManager : public MonoSingleton<GameManager> {
public:
    static constexpr std::string_view GameSceneName = "GameScene";

    bool skipMainMenu = false;

    static inline Event<> OnGameStarted;
    /// Raised at every level load, before the level is built.
    static inline Event<> OnGameSceneLoad;
    static inline Event<> OnGameOver;
    static inline Event<> OnLevelComplete;
    /// Raised at every write of the state, changed or not.
    static inline Event<GameStates> OnGameStateChange;

    /// `LoadingLevel` from the start of a reload until the next manager wakes.
    static GameStates CurrentState();
    static void SetCurrentState(GameStates state);
    static bool IsReady() { return isReady; }
    static bool IsBonusLevel();
    /// True from leaving the merge area to the end of the level.
    bool IsRunning() const { return isRunning; }

    static void GameStarted();
    void RunStarted() { isRunning = true; }
    static void LevelCompleted();
    static void GameOver();
    void SaveGains();
    static void NextLevel();
    static void ReloadLevel();
    /// At the start of the application: a level that was completed but not left is left now.
    static void GoOnFromCompletedLevel();

private:
    void Awake() override;
    void Start() override;
    Routine StartSequence();
    void EndRun();

    static inline Static<bool> isReady;
    GameStates currentState = GameStates::LoadingLevel;
    bool isRunning = false;
};
