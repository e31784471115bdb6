#pragma once

#include <optional>

#include "game/flow/GameManager.h"
#include "player/Player.h"
#include "support/EngineTest.h"

/// The player with whom a `GameTest` starts: by default one who has finished the tutorial and has no popup due.
struct GamePreset {
    /// Counted from 0.
    int level = 0;
    /// The levels of the limbs on the body. Slots are opened until there is room for them all.
    std::vector<int> arms = {1};
    std::vector<int> legs = {1};
    double money = 0;
    double skipIts = 0;
    /// Played in place of every level and bonus level; see assets/levels/README.md.
    std::string sheet = {};
    /// Leaves the store as it is, as on a fresh install: only `sheet` counts.
    bool newPlayer = false;
    /// Leaves the one-time offers and the special event as a player of that level would first meet them.
    bool offersDue = false;
    /// Runs just before the game starts, to store further values or change the tuning.
    Action prepare = {};
};

/// The real game, from the shipped scenes and assets, without a window. It acts on the game as a player does, by touches.
/// A step that cannot be carried out throws, which ends the test with its message.
class GameTest : public EngineTest {
protected:
    /// Starts the game, skipping the logo, and runs it until the curtain has opened on the main menu.
    void StartGame(GamePreset preset = {});
    /// Only sets the game up: the test loads the first scene itself.
    void PrepareGame(GamePreset preset = {});
    /// Ends the application and starts the game again with the same store, sheet and wall clock.
    void Restart();
    /// Until the curtain has opened on the main menu, as after a reload.
    void WaitForMainMenu();

    /// From the main menu until the Move button can be pressed.
    void EnterMergeArea();
    /// From the main menu or the merge area until the main run has begun.
    void StartRun();
    /// Drags until the alien is at `x`, or as near as it can get.
    void SteerTo(float x);
    /// Until the alien is this many seconds down the main road, as a sheet counts them.
    void RunTo(float distance);
    /// Until the level is complete.
    void FinishRun();

    /// Runs until the condition holds, and throws with `what` if it never does.
    void Await(std::string_view what, const std::function<bool()>& condition, double timeout = 30);
    /// Waits until the object is shown and a touch can reach it, then taps it.
    void TapOn(const GameObject& object);
    /// The same for whichever object of that name can be tapped first.
    void TapOn(std::string_view name);
    /// Where a touch would reach a shown object of that name now.
    static std::optional<Vec2> TouchPointOf(std::string_view name);
    /// Drags between two points of the world, as the main camera shows them.
    void DragInWorld(Vec3 from, Vec3 to);
    static void TakePicture(const std::filesystem::path& png);

    static Player& Alien() { return *Player::Instance(); }
    static Vec3 AlienPosition() { return Alien().CharacterPos()->Position(); }

private:
    void RegisterGame();

    std::string sheet;
};
