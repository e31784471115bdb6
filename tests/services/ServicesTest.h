/*
 * Gives service tests a small scene with a pool, the bonus manager and the services, and lets them
 * start one run after another on the same stored values. Launch also restarts the list of
 * analytics records, so a test sees only those of the latest run.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "content/services/Services.h"
#include "framework/pool/ObjectPooler.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/SaveData.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/Prefs.h"
#include "support/EngineTest.h"

/// The shipped services, without a level.
class ServicesTest : public EngineTest {
protected:
    /// Starts a new run of the application at that stored level, with all else that the last run stored.
    void Launch(int level, ApplicationOptions options = DefaultOptions()) {
        // Copied before the old application ends and put back into the new one, so the values
        // survive without a data folder.
        Prefs::Values stored = Prefs::All();
        NewApplication(std::move(options));
        Prefs::Replace(stored);
        SaveData::SetCurrentLevel(level);
        SaveData::SetSessionID(SaveData::SessionID() + 1);
        analytics.clear();
        // Subscribed before the scene loads, to catch records that the services send while
        // starting.
        AnalyticsService::Get().OnRecord.Add(owner, [this](const std::string& line) {
            analytics.push_back(nlohmann::json::parse(line));
            analytics.back().erase("time");
        });
        Scenes::Register("Services", [](Scene& scene) {
            scene.CreateObject("Pool").Add<ObjectPooler>().ItemsToPool = {content::SoundObjectTemplate()};
            scene.CreateObject("Bonus").Add<BonusLevelManager>();
            content::AddServices(scene);
        });
        Scenes::Load("Services");
        RunFrames(2);
    }

    // Moves only the wall clock; no frame runs.
    static void Skip(TimeSpan span) { WallClock::Set(WallClock::UtcNow() + span); }

    std::vector<nlohmann::json> analytics;
};
