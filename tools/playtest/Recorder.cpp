/*
 * Collects what a run does, from game events and from a look at the game after each frame, and
 * turns it into one JSON report. Log errors, level ends, upgrades and balance changes arrive
 * through listeners set up in the constructor; Frame and Drawn add the timings and sample the
 * alien, the tutorial and the limbs. A level is entered in the list when it completes, but counts
 * as behind only once the game scene has loaded again and the curtain is open. Report can be
 * called at any time, as it changes nothing.
 */
#include "tools/playtest/Recorder.h"

#include <unistd.h>

#include <fstream>
#include <string>

#include "game/endroad/EndRoadBlock.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "platform/core/Time.h"
#include "platform/device/PrefsFile.h"
#include "platform/scene/Scene.h"
#include "player/Player.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/TarvoUpgradeManager.h"
#include "tools/playtest/Sight.h"

namespace {

/// The shop writes this with every claim of free money.
constexpr std::string_view ExpectedError = "Free money reward event id fix";

/// FNV-1a.
uint64_t Mix(uint64_t hash, std::span<const std::byte> bytes) {
    // The order of XOR and multiplication matters for FNV-1a, and the product is meant to wrap at
    // 64 bits.
    for (std::byte byte : bytes) hash = (hash ^ uint64_t(byte)) * 1099511628211u;
    return hash;
}

double Rounded(double value) { return std::round(value * 100) / 100; }

double Percentile(const FrameTimes& times, double share) { return Rounded(times.Percentile(share)); }

double ResidentMegabytes() {
    double pages = 0;
    // The first number, the total size, is overwritten by the second, the resident pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return Rounded(pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

/// The most that was ever resident.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // The line gives kB after some blanks; stod skips the blanks and stops at the unit, so 204800
    // kB becomes 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return Rounded(std::stod(line.substr(6)) / 1024);
    return 0;
}

/// What the player holds: the balance and the coins that are still flying to it.
double MoneyHeld() { return CurrencyManager::GetAmount(CurrencyType::Money) + TKPlayerPrefs::GetDouble("CurrencyMoneyOwed"); }

/// The rows of capsules that the alien has left behind.
int RowsPassed() {
    const float alienZ = Player::Instance()->ascendRoot->Position().z;
    return int(std::ranges::count_if(FindComponents<EndRoadBlockGroup>(),
                                     [&](Ref<EndRoadBlockGroup> row) { return row->Owner().Position().z < alienZ; }));
}

}  // namespace

Recorder::Recorder() {
    // Checks elsewhere, such as the limb ledger's and the one for negative balances below, only
    // need to call Log::Error to end up in the report.
    Log::OnEntry().Add(this, [this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error && entry.text != ExpectedError) errors.push_back(entry.text);
    });
    GameManager::OnLevelComplete.Add(this, &Recorder::OnLevelComplete);
    // Sets the counters of the level to zero at load, so OnLevelComplete reports only what
    // happened since then.
    GameManager::OnGameSceneLoad.Add(this, [this] {
        reloaded = true;
        runSeconds = limbsBought = 0;
        moneyAtLoad = MoneyHeld();
    });
    TarvoUpgradeManager::OnUpgrade.Add(this, [this](UpgradeType type) { limbsBought += type == UpgradeType::LegCount; });
    CurrencyManager::OnCurrencyValueChanged.Add(this, [](std::optional<CurrencyType> type) {
        if (type && CurrencyManager::GetAmount(*type) < 0) Log::Error("The balance of {} is negative", ToString(*type));
    });
}

// Runs while the finished level is still loaded, since the collected money, the alien's state and
// the rows are read from the live scene.
void Recorder::OnLevelComplete() {
    const bool bonus = GameManager::IsBonusLevel();
    const char* ending = Player::Instance()->CurrentState() == Player::States::UfoFinish ? "UfoFinish" : "Finish";
    const float money = SessionData::Instance()->CollectedMoneyInLevel;
    levels.push_back({{"level", SaveData::CurrentLevel()},
                      {"bonus", bonus},
                      {"ending", ending},
                      {"run_seconds", Rounded(runSeconds)},
                      {"money_earned", Rounded(money)},
                      {"limbs_bought", limbsBought},
                      {"money_at_load", Rounded(moneyAtLoad)},
                      {"rss_mb", Rounded(ResidentMegabytes())}});
    // Kept from the first level only; SecondsSinceLevelEnd counts from here for the rest of the
    // run.
    if (!firstLevelEnd) firstLevelEnd = Time::UnscaledNow();
    fmt::print("{} {:<3} {:<9} {:5.1f} s, {:.0f} money, {} limbs bought, power {:.0f}, {} rows\n",
               bonus ? "bonus at" : "level   ", SaveData::CurrentLevel(), ending, runSeconds, money, limbsBought,
               Player::Instance()->TotalPower(), RowsPassed());
    std::fflush(stdout);
    // Holds levelsBehind back until OnGameSceneLoad sets this again, so the end screen of a level
    // still belongs to that level.
    reloaded = false;
}

// Loading frames are timed apart, so that they don't distort the simulation percentiles. The
// tutorial and the limbs are watched behind the curtain too, the alien only in front of it.
void Recorder::Frame(double simMs) {
    (IsBehindCurtain() ? loadTimes : simTimes).Add(simMs);
    WatchTutorial();
    limbs.Frame();
    if (IsBehindCurtain()) return;
    WatchAlien();
    // After the first level ends, levels holds 1 entry and levelsBehind is 0; the first open frame
    // after the reload makes it 1 and restarts the level's clock. On the very first load both are
    // 0, so levelStart stays 0.
    if (!reloaded || levelsBehind == int(levels.size())) return;
    levelsBehind = int(levels.size());
    levelStart = Time::UnscaledNow();
    if (levelsBehind == 10) memoryAfterLevel10 = ResidentMegabytes();
}

void Recorder::WatchTutorial() {
    const int step = int(TutorialManager::CurrentStep());
    // Only changes are noted: steps 3, 3, 4, 3 are kept as 3, 4, 3.
    if (tutorialSteps.empty() || tutorialSteps.back() != step) tutorialSteps.push_back(step);
}

void Recorder::WatchAlien() {
    const Player& alien = *Player::Instance();
    // Chained over the frames, so a difference in a single bit of one matrix, or one frame more or
    // less, changes the final hash.
    hash = Mix(hash, std::as_bytes(std::span(&alien.rotateRoot->LocalToWorld(), 1)));
    const bool ended = alien.CurrentState() == Player::States::Finish || alien.CurrentState() == Player::States::UfoFinish;
    // The clock stops at the finish, even if the game still counts as running.
    if (GameManager::Instance()->IsRunning() && !ended) runSeconds += Time::Delta();
}

void Recorder::Drawn(DrawStats stats, double frameMs) {
    if (IsBehindCurtain()) return;
    frameTimes.Add(frameMs);
    // The two maxima are taken separately and may come from different frames.
    mostDrawn = {std::max(mostDrawn.drawCalls, stats.drawCalls), std::max(mostDrawn.triangles, stats.triangles)};
}

double Recorder::SecondsInLevel() const { return Time::UnscaledNow() - levelStart; }

std::optional<double> Recorder::SecondsSinceLevelEnd() const {
    if (!firstLevelEnd) return std::nullopt;
    return Time::UnscaledNow() - *firstLevelEnd;
}

nlohmann::ordered_json Recorder::Report(const std::vector<std::string>& seen, double wallSeconds) const {
    // The stored preferences are mixed into a copy of the hash below, so two runs agree only if
    // both the alien's path and the final store do.
    const std::string store = PrefsFile::Serialize(Prefs::All());
    nlohmann::ordered_json report = {
        {"levels", levels},
        {"seen", seen},
        {"tutorial_steps", tutorialSteps},
        {"errors", errors},
        {"state_hash", fmt::format("{:016x}", Mix(hash, std::as_bytes(std::span(store))))},
        {"game_seconds", Rounded(Time::UnscaledNow())},
        {"wall_seconds", Rounded(wallSeconds)},
        {"sim_ms", {{"p50", Percentile(simTimes, 0.5)}, {"p99", Percentile(simTimes, 0.99)}}},
        {"loading_frame_ms_max", Percentile(loadTimes, 1)},
    };
    // Without drawn frames the whole section is left out, rather than reported as zeros.
    if (!frameTimes.Empty())
        report["render"] = {{"frame_ms_p99", Percentile(frameTimes, 0.99)},
                            {"draw_calls_max", mostDrawn.drawCalls},
                            {"triangles_max", mostDrawn.triangles}};
    if (memoryAfterLevel10) report["rss_mb"]["after_level_10"] = *memoryAfterLevel10;
    report["rss_mb"]["end"] = ResidentMegabytes();
    report["rss_mb"]["peak"] = PeakResidentMegabytes();
    return report;
}
