#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Picture.h"
#include "tools/playtest/FrameTimes.h"
#include "tools/playtest/LimbLedger.h"

/// Keeps the books of a playtest: the levels, the errors, the hash of the run and its costs.
class Recorder : public Object {
public:
    Recorder();

    /// After each frame, with the milliseconds that it took.
    void Frame(double simMs);
    void Drawn(DrawStats stats, double frameMs);

    /// The levels that are complete and whose successor has loaded.
    int LevelsBehind() const { return levelsBehind; }
    double SecondsInLevel() const;
    /// Game seconds since the first level of the run was complete; nothing before.
    std::optional<double> SecondsSinceLevelEnd() const;
    const std::vector<std::string>& Errors() const { return errors; }
    nlohmann::ordered_json Report(const std::vector<std::string>& seen, double wallSeconds) const;

private:
    void OnLevelComplete();
    void WatchTutorial();
    void WatchAlien();

    LimbLedger limbs;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    std::vector<std::string> errors;
    std::vector<int> tutorialSteps;
    uint64_t hash = 14695981039346656037u;
    int levelsBehind = 0;
    bool reloaded = false;
    double levelStart = 0;
    std::optional<double> firstLevelEnd;
    /// Money, with what is still owed, as the current level opened.
    double moneyAtLoad = 0;
    double runSeconds = 0;
    int limbsBought = 0;
    FrameTimes simTimes;
    FrameTimes frameTimes;
    FrameTimes loadTimes;
    DrawStats mostDrawn;
    std::optional<double> memoryAfterLevel10;
};
