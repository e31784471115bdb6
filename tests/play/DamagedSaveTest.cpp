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
#include "platform/device/PrefsFile.h"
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
enum class Entry { Sound, Damaged, Huge, Pipe, Socket, Folder, LinkToNothing, LinkToAFolder, LinkInside, LinkOutside };

fs::file_type TypeOf(Entry entry) {
    switch (entry) {
        case Entry::Pipe: return fs::file_type::fifo;
        case Entry::Socket: return fs::file_type::socket;
        case Entry::Folder: return fs::file_type::directory;
        case Entry::LinkToNothing:
        case Entry::LinkToAFolder:
        case Entry::LinkInside:
        case Entry::LinkOutside: return fs::file_type::symlink;
        default: return fs::file_type::regular;
    }
}

/// Far beyond any bound of the game's, and beyond memory: sparse, as a damaged file system may leave one.
constexpr uintmax_t HugeBytes = uintmax_t(1) << 40;

/// The game's files, with what is inside a sound one.
const std::map<std::string, std::string> GameFiles = {
    {"prefs.json", "{}"},   {"prefs.json.bak", "{}"},   {"notifications.json", "[]"},   {"analytics.jsonl", ""},
    {"prefs.json.tmp", ""}, {"prefs.json.bak.tmp", ""}, {"notifications.json.tmp", ""},
};

/// Where a link of that kind at the path leads: a sound file of the same kind in the folder, or in `elsewhere`.
fs::path TargetOf(const fs::path& path, Entry entry, const fs::path& elsewhere) {
    const std::string name = path.filename().string();
    if (entry == Entry::LinkInside) return path.parent_path() / ("mine-" + name);
    if (entry == Entry::LinkOutside) return elsewhere / name;
    if (entry == Entry::LinkToAFolder) return elsewhere;
    return path.parent_path() / "nowhere";
}

/// Puts the entry at the path, and what a link leads to where it leads.
void Make(const fs::path& path, Entry entry, const fs::path& elsewhere = {}) {
    const fs::path target = TargetOf(path, entry, elsewhere);
    switch (entry) {
        case Entry::Sound: std::ofstream(path) << GameFiles.at(path.filename().string()); break;
        case Entry::Damaged: std::ofstream(path) << "{ broken"; break;
        case Entry::Huge:
            std::ofstream(path) << "";
            fs::resize_file(path, HugeBytes);
            break;
        case Entry::Pipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; break;
        case Entry::Socket: MakeSocket(path); break;
        case Entry::Folder: fs::create_directory(path); break;
        case Entry::LinkInside:
        case Entry::LinkOutside: std::ofstream(target) << GameFiles.at(path.filename().string()); [[fallthrough]];
        case Entry::LinkToNothing:
        case Entry::LinkToAFolder: fs::create_symlink(target, path); break;
    }
}

/// Which file it is, and how long.
std::pair<ino_t, uintmax_t> Identity(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::pair{status.st_ino, uintmax_t(status.st_size)}
                                            : std::pair{ino_t(), uintmax_t()};
}

// Each kind of entry at each name of the player's files and their temporary files. What is no plain file, a link to none
// or to nothing included, is moved aside unopened with a warning, as a pipe would keep the game waiting for ever; and the
// game starts and saves as on a first day. A file larger than the game could have written is damaged. A link that leads
// to a plain file, in the folder or outside it, is the player's file: read and written through, whole, with the link left
// where it is. A temporary name is the game's own, so that a link there is moved aside whatever it leads to.
TEST_F(DamagedSaveTest, EachKindOfEntryAtEachNameOfThePlayersFilesIsReadOrSetAside) {
    enum class Becomes { SetAside, Damaged, Rotated, WrittenThrough };
    const auto becomes = [](Entry entry, const std::string& name) {
        if (entry == Entry::Huge) return name == "analytics.jsonl" ? Becomes::Rotated : Becomes::Damaged;
        if ((entry == Entry::LinkInside || entry == Entry::LinkOutside) && !name.ends_with(".tmp"))
            return Becomes::WrittenThrough;
        return Becomes::SetAside;
    };
    enum Names { Players = 1, Temporaries = 2, All = 3 };
    const std::pair<Entry, int> rows[] = {
        {Entry::Huge, Players},
        {Entry::Pipe, All},
        {Entry::Socket, All},
        {Entry::Folder, All},
        {Entry::LinkToNothing, All},
        {Entry::LinkToAFolder, All},
        {Entry::LinkInside, Players},
        {Entry::LinkOutside, Players},
        {Entry::LinkOutside, Temporaries},
    };
    for (const auto& [entry, names] : rows) {
        SCOPED_TRACE(fmt::format("entry {} at names {}", int(entry), names));
        TempDir folder, elsewhere;
        std::vector<fs::path> pipes;
        std::map<std::string, std::pair<ino_t, uintmax_t>> before;
        for (const auto& [name, content] : GameFiles) {
            if (!(names & (name.ends_with(".tmp") ? Temporaries : Players))) continue;
            Make(folder.Path() / name, entry, elsewhere.Path());
            before[name] = Identity(folder.Path() / name);
            if (entry == Entry::Pipe) pipes.push_back(folder.Path() / name);
        }
        PipeWatch watch(pipes);
        const int warned = CountLogged("is no file; it is kept as");

        NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
        StartGame();
        RunSeconds(1);
        app->SetPaused(true);
        EXPECT_EQ(watch.Opened(), std::set<std::string>{});
        int setAside = 0, damaged = 0;
        for (const auto& [name, identity] : before) {
            SCOPED_TRACE(name);
            const fs::path path = folder.Path() / name;
            const fs::path aside = path.string() + ".aside-1", kept = path.string() + ".damaged-1";
            switch (becomes(entry, name)) {
                case Becomes::SetAside:
                    ++setAside;
                    EXPECT_EQ(fs::symlink_status(aside).type(), TypeOf(entry));
                    EXPECT_EQ(CountLogged(path.string() + " is no file; it is kept as " + aside.string()), 1);
                    EXPECT_EQ(fs::symlink_status(path).type(),
                              name.ends_with(".tmp") ? fs::file_type::not_found : fs::file_type::regular);
                    break;
                case Becomes::Damaged:
                    ++damaged;
                    EXPECT_EQ(Identity(kept), identity);
                    EXPECT_EQ(CountLogged(path.string() + " cannot be read; it is kept as " + kept.string()), 1);
                    EXPECT_LT(Identity(path).second, HugeBytes);
                    break;
                case Becomes::Rotated:
                    EXPECT_EQ(Identity(folder.Path() / "analytics.1.jsonl"), identity);
                    EXPECT_GT(fs::file_size(path), 0u);
                    break;
                case Becomes::WrittenThrough: {
                    std::error_code notALink;
                    const fs::path target = TargetOf(path, entry, elsewhere.Path());
                    EXPECT_EQ(fs::read_symlink(path, notALink), target);
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
                    EXPECT_NE(Identity(path), identity);
                    break;
                }
            }
        }
        EXPECT_EQ(CountLogged("is no file; it is kept as") - warned, setAside);
        EXPECT_EQ(TakeError("cannot be read; it is kept as"), damaged);
        app.reset();
    }
}

// Players keep their progress where they like, through a link, and a damaged file system may leave a file of any size.
// A link that leads to a plain file, in the folder or outside it, is the progress, which goes on through it with the link
// left in place, whatever copy stands beside it; a file past any size that the game writes is damaged, and the last good
// copy is taken, as it is for a link to nothing.
TEST_F(DamagedSaveTest, ProgressGoesOnThroughALinkAndFromTheLastGoodCopyOfAFileOfAnySize) {
    // The store of a game at that level, as the game writes it.
    const auto savedAt = [this](int level) {
        TempDir folder;
        NewApplication({.dataDir = folder.Path()});
        Prefs::SetInt("CurrentLevel", level);
        Prefs::SetInt("IsTutorialFinished", 1);
        app.reset();
        return Assets::ReadFile(folder.Path() / "prefs.json");
    };
    const std::string at55 = savedAt(55), at54 = savedAt(54);
    struct Case {
        const char* name;
        /// Makes the folder's files, with the folder and a place outside it.
        std::function<void(const fs::path&, const fs::path&)> make;
        int level;
        /// A name that must still be a link once the game has saved.
        const char* link = nullptr;
        int damaged = 0;
        int setAside = 0;
        bool fromCopy = false;
    };
    const auto write = [](const fs::path& path, const std::string& text) { std::ofstream(path) << text; };
    const auto huge = [](const fs::path& path) {
        std::ofstream(path) << "";
        fs::resize_file(path, HugeBytes);
    };
    const Case cases[] = {
        {"HugeWithACopy",
         [&](const fs::path& in, const fs::path&) { huge(in / "prefs.json"), write(in / "prefs.json.bak", at55); }, 55, nullptr,
         1, 0, true},
        {"LinkInTheFolder",
         [&](const fs::path& in, const fs::path&) {
             write(in / "mine.json", at55), fs::create_symlink("mine.json", in / "prefs.json");
         },
         55, "prefs.json"},
        {"LinkInTheFolderWithAnOlderCopy",
         [&](const fs::path& in, const fs::path&) {
             write(in / "mine.json", at55), write(in / "prefs.json.bak", at54);
             fs::create_symlink(in / "mine.json", in / "prefs.json");
         },
         55, "prefs.json"},
        {"LinkOutside",
         [&](const fs::path& in, const fs::path& out) {
             write(out / "mine.json", at55), fs::create_symlink(out / "mine.json", in / "prefs.json");
         },
         55, "prefs.json"},
        {"LinkOutsideWithAnOlderCopy",
         [&](const fs::path& in, const fs::path& out) {
             write(out / "mine.json", at55), write(in / "prefs.json.bak", at54);
             fs::create_symlink(out / "mine.json", in / "prefs.json");
         },
         55, "prefs.json"},
        {"CopyLinkedOutside",
         [&](const fs::path& in, const fs::path& out) {
             write(out / "copy.json", at55), fs::create_symlink(out / "copy.json", in / "prefs.json.bak");
         },
         55, "prefs.json.bak", 0, 0, true},
        {"LinkToNothingWithACopy",
         [&](const fs::path& in, const fs::path& out) {
             write(in / "prefs.json.bak", at54), fs::create_symlink(out / "gone.json", in / "prefs.json");
         },
         54, nullptr, 0, 1, true},
        {"LinkToAHugeFileWithACopy",
         [&](const fs::path& in, const fs::path& out) {
             huge(out / "mine.json"), write(in / "prefs.json.bak", at54);
             fs::create_symlink(out / "mine.json", in / "prefs.json");
         },
         54, nullptr, 1, 0, true},
    };
    for (const Case& situation : cases) {
        SCOPED_TRACE(situation.name);
        TempDir folder, elsewhere;
        situation.make(folder.Path(), elsewhere.Path());
        const int warned = CountLogged("is no file; it is kept as");

        NewApplication({.dataDir = folder.Path(), .now = DefaultOptions().now});
        StartGame({.sheet = Sheet, .newPlayer = true});
        EXPECT_EQ(SaveData::CurrentLevel(), situation.level);
        Prefs::SetString("Then", "on");
        app->SetPaused(true);
        Prefs::Values stored = PrefsFile::Parse(Assets::ReadFile(folder.Path() / "prefs.json")).value();
        EXPECT_EQ(stored["CurrentLevel"], Prefs::Value(situation.level));
        EXPECT_EQ(stored["Then"], Prefs::Value("on"));
        if (situation.link) EXPECT_TRUE(fs::is_symlink(folder.Path() / situation.link));
        EXPECT_EQ(TakeError("cannot be read; it is kept as"), situation.damaged);
        EXPECT_EQ(TakeError("Loaded the last good copy"), int(situation.fromCopy));
        EXPECT_EQ(CountLogged("is no file; it is kept as") - warned, situation.setAside);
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
// start waits for it, and none takes the sound file for a damaged one: here one thread swaps a pipe and a sound file at
// the names of the files that a start reads, and lets go of any start that it finds waiting.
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
    // Each file that was read was whole, and none is called damaged for what stood at its name a moment later.
    EXPECT_EQ(TakeError("cannot be read"), 0);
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
