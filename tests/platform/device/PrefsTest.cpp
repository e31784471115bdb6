/*
 * Checks that the player's values survive restarts, damaged files, obstacles in the folder and
 * failing writes. Values set through `Prefs` reach `prefs.json` by a writer that goes on without
 * frames, while pausing or ending the application saves before it returns. The tests read the file
 * back through `PrefsFile::Parse` or start a new application on the same folder. Several begin
 * with two rounds of set and restart, which leave level 2 in the file and level 1 in its backup.
 */
#include <fstream>
#include <thread>

#include "platform/core/Assets.h"
#include "platform/device/AnalyticsService.h"
#include "platform/device/Prefs.h"
#include "platform/device/PrefsFile.h"
#include "platform/device/PrefsStore.h"
#include "support/EngineTest.h"
#include "support/Unchangeable.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public EngineTest {
protected:
    PrefsTest() { Restart(); }
    // Ends the application while the folder still exists; the members here are destroyed before
    // the base class's `app`.
    ~PrefsTest() override { app.reset(); }

    void Restart() { NewApplication({.dataDir = folder.Path()}); }

    /// Waits for the writer, without running frames, until the file holds `level`.
    bool FileReaches(int level) const {
        // Up to 6000 waits of 10 ms, a minute in all, so a slow disk does not fail the test. A
        // file caught half written would not parse, so the writer must replace it in one step.
        for (int tries = 0; tries < 6000; ++tries) {
            if (fs::exists(file) && PrefsFile::Parse(Assets::ReadFile(file)).value()["level"] == Prefs::Value(level)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TempDir folder;
    fs::path file = folder.Path() / "prefs.json";
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossARestart) {
    // 2.f must not come back as an int, 3e38 is close to the largest float, and the text needs
    // escaping.
    const Prefs::Values values = {{"int", -7}, {"whole", 2.f}, {"tenth", 0.1f}, {"huge", 3e38f}, {"text", "a \"b\"\n"}};
    Prefs::Replace(values);
    Restart();
    EXPECT_EQ(Prefs::All(), values);
    // A float is not turned into an int: asked for the wrong type, `GetInt` gives the default. The
    // type rests on the ".0" in the file.
    EXPECT_EQ(Prefs::GetInt("whole", 5), 5);
    EXPECT_NE(Assets::ReadFile(file).find("\"whole\": 2.0"), std::string::npos);
}

TEST_F(PrefsTest, AChangeReachesTheDiskWithinASecondOfFrames) {
    for (int level : {1, 2}) {
        Prefs::SetInt("level", level);
        // `FileReaches` runs no frames, so the save must have been started within these. The
        // second change follows closely on a write and is given longer, 0.6 s.
        RunSeconds(level == 1 ? 0.1 : 0.6);
        EXPECT_TRUE(FileReaches(level));
    }
}

TEST_F(PrefsTest, TheFileFollowsEveryChangeAndKeepsKeysThatNoCodeKnows) {
    const auto stored = [this] { return PrefsFile::Parse(Assets::ReadFile(file)).value(); };
    // Ended first, so that no save of the running application can replace the text written here.
    app.reset();
    std::ofstream(file) << R"({"unknown": "kept", "level": 1, "gone": 2})";
    Restart();
    Prefs::SetInt("level", 2);
    Prefs::DeleteKey("gone");
    Prefs::SetString("name", "a");
    app->SetPaused(true);
    // Read without waiting, so pausing must have finished the save.
    EXPECT_EQ(stored(), (Prefs::Values{{"unknown", "kept"}, {"level", 2}, {"name", "a"}}));

    app->SetPaused(false);
    // `DeleteAll` also clears "unknown", which no code has named, while the level set after it is
    // kept by the same save.
    Prefs::DeleteAll();
    Prefs::SetInt("level", 3);
    app->SetPaused(true);
    EXPECT_EQ(stored(), (Prefs::Values{{"level", 3}}));
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyLoaded) {
    for (int level : {1, 2}) {
        Prefs::SetInt("level", level);
        Restart();
    }
    int count = 0;
    // The first two damages do not parse; the third is sound JSON but not an object. In each case
    // the backup supplies level 1, and the damaged text is kept under the next number.
    for (std::string damage : {"", "{\"level\": 2, \"mon", "[1, 2]"}) {
        app.reset();
        std::ofstream(file) << damage;
        Restart();
        EXPECT_EQ(Prefs::GetInt("level"), 1);
        EXPECT_EQ(Assets::ReadFile(fmt::format("{}.damaged-{}", file.string(), ++count)), damage);
        EXPECT_EQ(TakeError("cannot be read"), 1);
        EXPECT_EQ(TakeError("last good copy"), 1);
    }
}

TEST_F(PrefsTest, AnOddEntryCostsOnlyItself) {
    app.reset();
    // A list is no kind of value that is kept, and 99999999999 does not fit a 32-bit int. Each is
    // reported, and the level still loads.
    std::ofstream(file) << R"({"level": 3, "list": [1], "huge": 99999999999})";
    Restart();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"level", 3}}));
    EXPECT_EQ(TakeError("is ignored"), 2);
}

/// Something in the data folder that stands in the way of saving, or that a save must not write through.
struct FolderSpoil {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& bystander)> spoil;
    /// Where what was in the way is found afterwards, if it is kept.
    const char* keptAs = nullptr;

    // GoogleTest finds this by name when it prints a parameter; without it a failure would show
    // raw bytes.
    friend void PrintTo(const FolderSpoil& spoil, std::ostream* out) { *out << spoil.name; }
};

class PrefsFolderTest : public PrefsTest, public testing::WithParamInterface<FolderSpoil> {
protected:
    TempDir elsewhere;
    /// A file outside the data folder, to which links point.
    fs::path bystander = elsewhere.Path() / "bystander";
};

TEST_P(PrefsFolderTest, ASaveGoesOnWithoutWritingThroughLinksAndLeavesNothingInTheWay) {
    // The restart puts level 1 on disk before anything is spoilt, so the backup can be checked for
    // it later.
    Prefs::SetInt("level", 1);
    Restart();
    std::ofstream(bystander) << "keep";
    GetParam().spoil(folder.Path(), bystander);

    Prefs::SetInt("level", 2);
    AnalyticsService::Get().Checkpoint("spoilt");
    // Forces the save with the obstacle in place. The analytics line goes to the same folder and
    // must not write through a link either.
    app->SetPaused(true);
    EXPECT_TRUE(FileReaches(2));
    EXPECT_FALSE(PrefsStore::Get().SaveFailing());
    EXPECT_EQ(PrefsFile::Parse(Assets::ReadFile(folder.Path() / "prefs.json.bak")).value()["level"], Prefs::Value(1));
    if (const char* keptAs = GetParam().keptAs) EXPECT_TRUE(fs::exists(folder.Path() / keptAs / "theirs"));
    // Writing through the link would have replaced this text.
    EXPECT_EQ(Assets::ReadFile(bystander), "keep");
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json.tmp"));
}

const auto FolderIn = [](const char* name) {
    return [name](const fs::path& folder, const fs::path&) {
        // The file inside shows later whether the folder was moved whole or emptied.
        fs::create_directory(folder / name);
        std::ofstream(folder / name / "theirs") << "theirs";
    };
};

const auto LinkIn = [](const char* name) {
    return [name](const fs::path& folder, const fs::path& bystander) { fs::create_symlink(bystander, folder / name); };
};

// The two link cases name no `keptAs`, since a link in the way need not be kept. The last argument
// names each test after its parameter instead of a number.
INSTANTIATE_TEST_SUITE_P(
    , PrefsFolderTest,
    testing::Values(FolderSpoil{"FolderForTheBackup", FolderIn("prefs.json.bak"), "prefs.json.bak.aside-1"},
                    FolderSpoil{"FolderForTheTemporaryFile", FolderIn("prefs.json.tmp"), "prefs.json.tmp.aside-1"},
                    FolderSpoil{"FolderForTheBackupsTemporaryFile", FolderIn("prefs.json.bak.tmp"), "prefs.json.bak.tmp.aside-1"},
                    FolderSpoil{"LinkForTheTemporaryFile", LinkIn("prefs.json.tmp")},
                    FolderSpoil{"StoreLinkingToItself",
                                [](const fs::path& folder, const fs::path&) {
                                    // Copied before the store is replaced, because a link that
                                    // leads to itself cannot be read. This gives the backup the
                                    // level 1 that the test looks for.
                                    fs::copy_file(folder / "prefs.json", folder / "prefs.json.bak",
                                                  fs::copy_options::overwrite_existing);
                                    fs::remove(folder / "prefs.json");
                                    // The target is relative to the link's own folder, so the link
                                    // points at itself.
                                    fs::create_symlink("prefs.json", folder / "prefs.json");
                                }}),
    [](const testing::TestParamInfo<FolderSpoil>& info) { return info.param.name; });

TEST_F(PrefsTest, AFailedWriteIsToldLeavesTheOldFileAndIsTriedUntilItWorks) {
    Prefs::SetInt("level", 1);
    Restart();
    Unchangeable readOnly(folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";

    Prefs::SetInt("level", 2);
    // Pausing tries the save at once, so the failure is known by the next line.
    app->SetPaused(true);
    EXPECT_TRUE(PrefsStore::Get().SaveFailing());
    app->SetPaused(false);
    RunSeconds(2);
    EXPECT_EQ(TakeError("Cannot save the player's progress"), 1);
    // The failed save is told once over two seconds of tries, with no second complaint about the
    // backup.
    EXPECT_EQ(CountLogged("Cannot keep a copy"), 0);
    EXPECT_TRUE(PrefsStore::Get().SaveFailing());
    EXPECT_TRUE(FileReaches(1));

    readOnly.Release();
    // No frames run here, so the writer must try again by itself. The failing state may clear
    // later than the file appears, and so frames are run until it does.
    EXPECT_TRUE(FileReaches(2));
    EXPECT_TRUE(RunUntil([] { return !PrefsStore::Get().SaveFailing(); }));
}

TEST_F(PrefsTest, ABackupThatCannotBeKeptDoesNotStopTheSave) {
    for (int level : {1, 2}) {
        Prefs::SetInt("level", level);
        Restart();
    }
    Unchangeable backup(folder.Path() / "prefs.json.bak");
    if (!backup.Holds()) GTEST_SKIP() << "No file can be made unchangeable here";

    Prefs::SetInt("level", 3);
    app->SetPaused(true);
    EXPECT_TRUE(FileReaches(3));
    EXPECT_FALSE(PrefsStore::Get().SaveFailing());
    EXPECT_EQ(CountLogged("Cannot keep a copy of the player's last progress"), 1);
    // The save would have moved level 2 into the backup; as the backup cannot change, it still
    // holds 1.
    EXPECT_EQ(PrefsFile::Parse(Assets::ReadFile(folder.Path() / "prefs.json.bak")).value()["level"], Prefs::Value(1));
}

TEST_F(PrefsTest, ASecondCopyIsRefusedTheFolder) {
    // The running application holds the folder. Once it has ended, `otherCopy` takes the folder
    // and the new application is the one refused. The claim belongs to the object, so it holds
    // even within one process.
    EXPECT_THROW(PrefsFile{folder.Path()}, std::runtime_error);
    app.reset();
    PrefsFile otherCopy(folder.Path());
    EXPECT_THROW(Restart(), std::runtime_error);
}

}  // namespace
