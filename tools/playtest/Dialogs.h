#pragma once

#include <map>
#include <optional>

#include "platform/core/Math.h"

class Button;
class GameObject;

/// Answers whatever lies over the game and waits for a tap: popups, the level's end, the map, the shop, the settings.
class Dialogs {
public:
    explicit Dialogs(bool takesOffers) : takesOffers(takesOffers) {}

    /// Whether one is up with a button that can be reached. `tap` is set once the player has made up its mind.
    bool Consider(std::optional<Vec2>& tap);

private:
    /// Lower is better; nothing for a button that the player would never press.
    std::optional<int> Rank(const Button& button) const;

    bool takesOffers;
    /// By instance id, since the screen was last free of dialogs.
    std::map<int, int> taps;
    double lastChange = 0;
    double firstSight = 0;
};
