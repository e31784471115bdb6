#pragma once

#include "platform/core/Random.h"
#include "tools/playtest/Dialogs.h"
#include "tools/playtest/Finger.h"

enum class PlayerKind { Careful, Idle, Monkey };

/// Plays the game. It may look at anything, but acts by touches alone.
class ScriptedPlayer {
public:
    ScriptedPlayer(PlayerKind kind, uint64_t seed) : kind(kind), random(~seed), dialogs(kind != PlayerKind::Idle) {}

    /// Once before each frame.
    void Act();

private:
    void Decide();
    bool PlayTheMonkey();
    bool AnswerTheDevice();
    bool AnswerDialogs();
    void PlayMergeArea();
    void Steer();
    void TapButton(std::string_view name);
    Vec2 Anywhere();

    PlayerKind kind;
    RandomGenerator random;
    Dialogs dialogs;
    Finger finger;
    bool dialogIsUp = false;
    float wantedX = 0;
    int monkeyGestures = 0;
    /// Each purchase or ad in a merge area uses some up, so that no offer can hold the player for ever.
    int mergeMoves = 0;
    int adsLeft = 0;
    int quietLooks = 0;
};
