#include <fcntl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "content/merge/MergeArea.h"
#include "content/scenes/Scenes.h"
#include "game/flow/SaveData.h"
#include "platform/core/Assets.h"
#include "platform/device/NotificationService.h"
#include "platform/device/Prefs.h"
#include "platform/device/PrefsStore.h"
#include "progression/currency/CurrencyManager.h"
#include "support/GameTest.h"
#include "support/Unchangeable.h"
#include "tools/playtest/ScriptedPlayer.h"
#include "tools/playtest/Spotter.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, WrongType, Negative, Huge, Garbage };
constexpr std::array DamageNames = {"Missing", "WrongType", "Negative", "Huge", "Garbage"};

constexpr int Level = 11;
constexpr double Money = 300;

/// A short road, with things whose strength or worth depends on stored values.
constexpr const char* Sheet = "2,M,AG,Egg 2 3\n3,M,MONEY\n4,M,CAR2,NN,7\n7,F,Level End";

/// What a player some way into the game has stored, beyond what a `GamePreset` gives.
void StoreHistory() {
    for (const char* key : {"HighScore",
                            "CompletedLevel",
                            "EndRoadLevel",
                            "Map0",
                            "Collectable0",
                            "First10thArmGift",
                            "BonusRoundSlotBonus",
                            "BonusSlotCollected",
                            "LevelEndReachSlotBonus",
                            "IsLevelEndReachSlotBonusCollected",
                            "UfoReach",
                            "MapTutorial",
                            "MoneyMultiplierKey",
                            "MoneyMultiplierShownKey",
                            "TK_SessionIDKey",
                            "Haptic",
                            "IsEnemyTriggered",
                            "TK_Popup_FreeLimbAvailableKey",
                            "TK_Noti_IsPermissionGrantedKey",
                            "TK_Noti_RequestPermissionLevelKey",
                            "TK_Noti_RequestPermissionCountKey",
                            "TK_Noti_LastRequestShownSessionIDKey",
                            "isFirstInterstitialShown",
                            "interstitialCount",
                            "IsSpecialOfferShown",
                            "PermaMiniAlien",
                            "FreeMoneyPurchaseKey",
                            "ArmSpeed",
                            "Range",
                            "WeaponYear",
                            "PermanentGateArmBaseLevel"})
        TKPlayerPrefs::SetInt(key, 1);
    for (const char* key : {"ArmExperience", "LegCount", "ArmGateUpgradeOfferLevel", "LegUpgradeOfferLevel"})
        TKPlayerPrefs::SetInt(key, Level);
    for (const char* key : {"isFirstSession", "NoAds", "TarvoDevMode", "MiniAlienFirstShownKey", "Extra2ArmsFirstShownKey",
                            "TK_Popup_MiniAlienPurchaseShownKey", "TK_Popup_MiniAlienNoAdsShownKey"})
        TKPlayerPrefs::SetBool(key, false);
    for (const char* key : {"lastInterstitialTime", "LimitedNoAdsPurchaseTime", "SpecialOfferShowTime", "FreeMoneyOfferGainTime"})
        TKPlayerPrefs::SetLong(key, TKPlayerPrefs::ToFileTime(WallClock::UtcNow()));
    for (const char* key : {"CurrencyMoneyOwed", "CurrencySkipitOwed", "BestScoreKey"}) TKPlayerPrefs::SetDouble(key, 0);
    TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow());
    SaveData::SetMaximumUnlockedLimbLevel(4);
    SaveData::SetClaimLimbs({3});
    SaveData::SetSoundVolume(1);
    SaveData::SetMusicVolume(1);
}

void Spoil(const std::string& key, Damage damage) {
    const Prefs::Value value = Prefs::All().at(key);
    const bool isText = std::holds_alternative<std::string>(value);
    if (damage == Damage::Missing) return Prefs::DeleteKey(key);
    if (damage == Damage::WrongType) return isText ? Prefs::SetInt(key, 7) : Prefs::SetString(key, "7");

    const auto pick = [damage](auto negative, auto huge, auto garbage) {
        return damage == Damage::Negative ? negative : damage == Damage::Huge ? huge : garbage;
    };
    if (std::holds_alternative<int>(value))
        Prefs::SetInt(key, pick(INT_MIN, INT_MAX, 77));
    else if (!isText)
        Prefs::SetFloat(key, pick(-3e38f, 3e38f, 1e-44f));
    else if (damage == Damage::Garbage)
        Prefs::SetString(key, "{nan}\xff|=");
    else if (key == "AllSlotsData" || key == "ClaimLimbs")
        TKPlayerPrefs::SetIntArray(key, std::vector(content::MergeSlotCount, pick(INT_MIN, INT_MAX, 0)));
    else if (key == "LastBonusLevelTime")
        Prefs::SetString(key, pick("-1", "2650467743999999999", ""));
    else
        Prefs::SetString(key, pick("-1.7E+308", "1.7E+308", ""));
}

class DamagedSaveTest : public GameTest {
protected:
    void StoreMidGame() {
        NewApplication();
        PrepareGame({.level = Level,
                     .arms = {4, 3, 2},
                     .legs = {2, 2},
                     .money = Money,
                     .skipIts = 2,
                     .sheet = Sheet,
                     .offersDue = true,
                     .prepare = StoreHistory});
        sound = Prefs::All();
    }

    bool IsSound(const std::string& key) const { return Prefs::HasKey(key) && Prefs::All().at(key) == sound.at(key); }

    /// Starts the game from the store as it is now; the careful player must get through a level and on to the next.
    void ExpectPlayable() {
        const bool keepsLevel = IsSound("CurrentLevel");
        const bool keepsMoney = keepsLevel && IsSound("CurrencyMoney");
        content::StartGameAtLoader();
        WaitForMainMenu();
        if (keepsLevel) EXPECT_EQ(SaveData::CurrentLevel(), Level);
        EXPECT_GE(CurrencyManager::Amount(), keepsMoney ? Money : 0);

        ScriptedPlayer player(PlayerKind::Careful, 1);
        for (GameStates goal : {GameStates::LevelCompleted, GameStates::MainMenu}) {
            const auto play = [&] {
                player.Act();
                return GameManager::CurrentState() == goal;
            };
            ASSERT_TRUE(RunUntil(play, 240)) << "Stalled. On screen:\n" << Spotter::DescribeScreen();
        }
        EXPECT_GE(CurrencyManager::Amount(), 0);
        TakeError("Corrupt preference file");
        EXPECT_EQ(TakeError(""), 0);
    }

    Prefs::Values sound;
};

class DamagedKeysTest : public DamagedSaveTest, public testing::WithParamInterface<int> {
protected:
    Damage Kind() const { return Damage(GetParam()); }
};

TEST_P(DamagedKeysTest, EveryKeyAtOnce) {
    StoreMidGame();
    for (const auto& entry : sound) Spoil(entry.first, Kind());
    ExpectPlayable();
}

// With these spared, the game is past the tutorial and reads all the others.
TEST_P(DamagedKeysTest, AllButTheLevelAndTheTutorial) {
    StoreMidGame();
    for (const auto& [key, value] : sound)
        if (key != "CurrentLevel" && key != "IsTutorialFinished") Spoil(key, Kind());
    ExpectPlayable();
}

// This and the next are the long form, for --gtest_also_run_disabled_tests.
TEST_P(DamagedKeysTest, DISABLED_EachKeyAlone) {
    StoreMidGame();
    for (const auto& entry : Prefs::Values(sound)) {
        SCOPED_TRACE(entry.first);
        StoreMidGame();
        Spoil(entry.first, Kind());
        ExpectPlayable();
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedKeysTest, testing::Range(0, int(DamageNames.size())),
                         [](const auto& info) { return DamageNames[size_t(info.param)]; });

TEST_F(DamagedSaveTest, DISABLED_KeysDamagedAtRandom) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        RandomGenerator random(seed);
        StoreMidGame();
        for (const auto& entry : sound)
            if (random.Chance(0.4f)) Spoil(entry.first, Damage(random.Range(0, int(DamageNames.size()))));
        ExpectPlayable();
    }
}

TEST_F(DamagedSaveTest, TheClockIsSetBackOrYearsAhead) {
    for (const char* now : {"1971-01-01T00:00:00Z", "2400-02-29T12:00:00Z"}) {
        SCOPED_TRACE(now);
        StoreMidGame();
        NewApplication({.now = WallClock::ParseIso8601(now)});
        Prefs::Replace(sound);
        PrepareGame({.sheet = Sheet, .newPlayer = true});
        ExpectPlayable();
    }
}

/// Stands at the other end of pipes, so that one that the game opens is found out instead of keeping it waiting for ever: a
/// reader is given the end of the file, and what a writer writes is read.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<fs::path> pipes) : pipes(std::move(pipes)) {
        // A writer whose reader goes away would otherwise end the whole test program.
        previousHandler = std::signal(SIGPIPE, SIG_IGN);
        watcher = std::thread([this] { Watch(); });
    }
    ~PipeWatch() {
        stopping = true;
        watcher.join();
        std::signal(SIGPIPE, previousHandler);
    }
    PipeWatch(const PipeWatch&) = delete;

    std::set<std::string> Opened() {
        std::lock_guard guard(mutex);
        return opened;
    }

private:
    void Watch() {
        while (!stopping) {
            for (const fs::path& pipe : pipes) {
                // Once the pipe is set aside, the game's own file may stand there.
                if (!fs::is_fifo(fs::symlink_status(pipe))) continue;
                // Only opens while someone has the pipe open for reading.
                if (int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    if (IsPipe(end)) Found(pipe);
                    close(end);
                }
                if (int end = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    char block[4096];
                    while (IsPipe(end) && read(end, block, sizeof block) > 0) Found(pipe);
                    close(end);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static bool IsPipe(int descriptor) {
        struct stat status {};
        return fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
    }

    void Found(const fs::path& pipe) {
        std::lock_guard guard(mutex);
        opened.insert(pipe.filename().string());
    }

    std::vector<fs::path> pipes;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::set<std::string> opened;
    void (*previousHandler)(int) = nullptr;
    std::thread watcher;
};

void MakeSocket(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int end = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(bind(end, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    close(end);
}

/// What may stand at a name in the data folder.
enum class Entry { Sound, Damaged, Pipe, Socket, Folder, LinkToNothing, LinkToAFile };

fs::file_type TypeOf(Entry entry) {
    switch (entry) {
        case Entry::Pipe: return fs::file_type::fifo;
        case Entry::Socket: return fs::file_type::socket;
        case Entry::Folder: return fs::file_type::directory;
        case Entry::LinkToNothing:
        case Entry::LinkToAFile: return fs::file_type::symlink;
        default: return fs::file_type::regular;
    }
}

/// The game's files, with what is inside a sound one.
const std::map<std::string, std::string> GameFiles = {
    {"prefs.json", "{}"},   {"prefs.json.bak", "{}"},   {"notifications.json", "[]"},   {"analytics.jsonl", ""},
    {"prefs.json.tmp", ""}, {"prefs.json.bak.tmp", ""}, {"notifications.json.tmp", ""},
};

/// Puts the entry at the path. A link to a file points outside the folder, at `theirs`.
void Make(const fs::path& path, Entry entry, const fs::path& theirs) {
    switch (entry) {
        case Entry::Sound: std::ofstream(path) << GameFiles.at(path.filename().string()); break;
        case Entry::Damaged: std::ofstream(path) << "{ broken"; break;
        case Entry::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; break;
        case Entry::Socket: MakeSocket(path); break;
        case Entry::Folder: fs::create_directory(path); break;
        case Entry::LinkToNothing: fs::create_symlink(path.parent_path() / "nowhere", path); break;
        case Entry::LinkToAFile: fs::create_symlink(theirs, path); break;
    }
}

// What a player's data folder may hold in place of the game's files: pipes, sockets, folders and links, even links to
// nothing. None is opened or followed, as a pipe would keep the game waiting for ever and a link would be replaced while
// its target stayed behind. Each is moved aside with a warning, and the game starts and saves as on a first day.
TEST_F(DamagedSaveTest, WhatIsNoFileInTheDataFolderIsSetAsideUnopened) {
    for (const Entry entry : {Entry::Pipe, Entry::Socket, Entry::Folder, Entry::LinkToNothing, Entry::LinkToAFile}) {
        SCOPED_TRACE(int(entry));
        TempDir folder, elsewhere;
        const fs::path theirs = elsewhere.Path() / "theirs";
        std::ofstream(theirs) << "theirs";
        std::vector<fs::path> pipes;
        for (const auto& [name, content] : GameFiles) {
            Make(folder.Path() / name, entry, theirs);
            if (entry == Entry::Pipe) pipes.push_back(folder.Path() / name);
        }
        PipeWatch watch(pipes);
        const int warned = CountLogged("is no file; it is kept as");

        NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
        StartGame();
        RunSeconds(1);
        app->SetPaused(true);
        EXPECT_EQ(watch.Opened(), std::set<std::string>{});
        for (const auto& [name, content] : GameFiles) {
            const fs::path path = folder.Path() / name;
            const fs::path aside = path.string() + ".aside-1";
            EXPECT_EQ(fs::symlink_status(aside).type(), TypeOf(entry)) << aside;
            EXPECT_EQ(CountLogged(path.string() + " is no file; it is kept as " + aside.string()), 1) << name;
            const bool ours = !name.ends_with(".tmp");
            EXPECT_EQ(fs::symlink_status(path).type(), ours ? fs::file_type::regular : fs::file_type::not_found) << name;
        }
        EXPECT_EQ(CountLogged("is no file; it is kept as") - warned, int(GameFiles.size()));
        EXPECT_EQ(Assets::ReadFile(theirs), "theirs");
        app.reset();
    }
}

// One kind of entry is set aside under one name, whatever stands beside it: a file of the game's that cannot be read is
// kept as NAME.damaged-N with an error, anything else as NAME.aside-N with a warning; and neither takes a name at which
// something stands already, not even a link to nothing.
TEST_F(DamagedSaveTest, ADamagedFileAndWhatIsNoFileAreEachKeptUnderTheirOwnName) {
    struct Case {
        std::map<std::string, Entry> before;
        std::map<std::string, Entry> after;
        int errors;
        int warnings;
    };
    const Case cases[] = {
        {.before = {{"prefs.json", Entry::Sound}, {"prefs.json.bak", Entry::Pipe}},
         .after = {{"prefs.json.bak.aside-1", Entry::Pipe}, {"prefs.json.bak", Entry::Sound}},
         .errors = 0,
         .warnings = 1},
        {.before = {{"prefs.json", Entry::Damaged}, {"prefs.json.bak", Entry::Pipe}},
         .after = {{"prefs.json.damaged-1", Entry::Damaged}, {"prefs.json.bak.aside-1", Entry::Pipe}},
         .errors = 1,
         .warnings = 1},
        {.before = {{"prefs.json", Entry::Damaged},
                    {"prefs.json.damaged-1", Entry::LinkToNothing},
                    {"notifications.json", Entry::Damaged},
                    {"notifications.json.damaged-1", Entry::LinkToNothing}},
         .after = {{"prefs.json.damaged-1", Entry::LinkToNothing},
                   {"prefs.json.damaged-2", Entry::Damaged},
                   {"notifications.json.damaged-1", Entry::LinkToNothing},
                   {"notifications.json.damaged-2", Entry::Damaged}},
         .errors = 2,
         .warnings = 0},
        {.before = {{"prefs.json", Entry::Folder}, {"prefs.json.aside-1", Entry::LinkToNothing}},
         .after = {{"prefs.json.aside-1", Entry::LinkToNothing}, {"prefs.json.aside-2", Entry::Folder}},
         .errors = 0,
         .warnings = 1},
    };
    for (const Case& situation : cases) {
        SCOPED_TRACE(&situation - cases);
        TempDir folder;
        std::vector<fs::path> pipes;
        for (const auto& [name, entry] : situation.before) {
            Make(folder.Path() / name, entry, {});
            if (entry == Entry::Pipe) pipes.push_back(folder.Path() / name);
        }
        PipeWatch watch(pipes);
        const int warned = CountLogged("is no file; it is kept as");

        NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
        StartGame();
        RunSeconds(1);
        app->SetPaused(true);
        EXPECT_EQ(watch.Opened(), std::set<std::string>{});
        for (const auto& [name, entry] : situation.after)
            EXPECT_EQ(fs::symlink_status(folder.Path() / name).type(), TypeOf(entry)) << name;
        EXPECT_EQ(TakeError("cannot be read; it is kept as"), situation.errors);
        EXPECT_EQ(CountLogged("is no file; it is kept as") - warned, situation.warnings);
        app.reset();
    }
}

/// Whether the thread is opening a pipe and waiting for its other end.
bool WaitsForAPipe(pid_t thread) {
    std::string waitsIn;
    std::ifstream(fmt::format("/proc/self/task/{}/wchan", thread)) >> waitsIn;
    return waitsIn == "wait_for_partner";
}

// Someone may put a pipe in the place of a file at any moment, also between the game's look at it and its opening. No
// start waits for it: here one thread swaps a pipe and a sound file at the names of the files that a start reads, and
// lets go of any start that it finds waiting.
TEST_F(DamagedSaveTest, APipeSwappedInAsTheGameStartsKeepsItWaitingNever) {
    TempDir folder;
    const std::vector<std::string> names = {"prefs.json", "notifications.json"};
    const fs::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& name : names) std::ofstream(folder.Path() / (name + ".sound")) << GameFiles.at(name);

    const pid_t game = gettid();
    std::atomic<bool> stopping = false;
    std::atomic<int> waits = 0;
    std::thread swapper([&] {
        for (int turn = 0; !stopping; ++turn) {
            for (const std::string& name : names) {
                // A second name, then a rename: the name never stands empty.
                const fs::path path = folder.Path() / name, next = path.string() + ".next";
                const fs::path& entry = turn % 2 ? pipe : fs::path(path.string() + ".sound");
                if (link(entry.c_str(), next.c_str()) == 0) rename(next.c_str(), path.c_str());
            }
            if (!WaitsForAPipe(game)) continue;
            ++waits;
            for (const std::string& name : names)
                if (int end = open((folder.Path() / name).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) close(end);
            if (int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); end >= 0) close(end);
        }
    });
    for (int start = 0; start < 200; ++start) {
        NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
        NotificationService::Get();
    }
    app.reset();
    stopping = true;
    swapper.join();
    EXPECT_EQ(waits, 0);
    // A file that was swapped out just as it was read may be kept as damaged.
    TakeError("cannot be read; it is kept as");
}

// The reminders are written as the game goes away. One that cannot be written then is tried again while it is away, when
// no frame runs: it must not wait for the player's return, by which time the reminders that were to bring them back are
// gone.
TEST_F(DamagedSaveTest, RemindersThatCannotBeWrittenAsTheGameLeavesAreWrittenWhileItIsAway) {
    TempDir folder;
    NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
    StartGame();
    RunSeconds(2);
    const fs::path file = folder.Path() / "notifications.json";
    const auto written = [&] {
        std::error_code missing;
        return fs::exists(file, missing) ? nlohmann::json::parse(Assets::ReadFile(file)).size() : 0;
    };
    // The store's writer is let finish first: a write cut short by the lock fails in other ways than one that it refuses.
    PrefsStore::Get().Flush();
    Unchangeable readOnly(folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";

    app->SetPaused(true);
    const size_t scheduled = NotificationService::Get().Scheduled().size();
    ASSERT_GT(scheduled, 0u);
    const int64_t frame = Time::Frame();
    RunSeconds(2);
    EXPECT_EQ(written(), 0u);
    EXPECT_EQ(CountLogged("Cannot write " + file.string()), 1);
    readOnly.Release();
    RunSeconds(1);
    EXPECT_EQ(written(), scheduled);
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_TRUE(app->IsPaused());
    TakeError("Cannot save the player's progress");
}

}  // namespace
