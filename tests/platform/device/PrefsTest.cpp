#include <fstream>
#include <thread>

#include "platform/core/Assets.h"
#include "platform/device/Prefs.h"
#include "platform/device/PrefsFile.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

class PrefsTest : public EngineTest {
protected:
    PrefsTest() { Restart(); }
    ~PrefsTest() override { app.reset(); }

    void Restart() { NewApplication({.dataDir = folder.Path()}); }

    /// Waits for the writer, without running frames, until the file holds `level`.
    bool FileReaches(int level) const {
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
    const Prefs::Values values = {{"int", -7}, {"whole", 2.f}, {"tenth", 0.1f}, {"huge", 3e38f}, {"text", "a \"b\"\n"}};
    Prefs::Replace(values);
    Restart();
    EXPECT_EQ(Prefs::All(), values);
    EXPECT_EQ(Prefs::GetInt("whole", 5), 5);
    EXPECT_NE(Assets::ReadFile(file).find("\"whole\": 2.0"), std::string::npos);
}

TEST_F(PrefsTest, AChangeReachesTheDiskWithinASecondOfFrames) {
    for (int level : {1, 2}) {
        Prefs::SetInt("level", level);
        RunSeconds(level == 1 ? 0.1 : 0.6);
        EXPECT_TRUE(FileReaches(level));
    }
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideAndTheLastGoodCopyLoaded) {
    for (int level : {1, 2}) {
        Prefs::SetInt("level", level);
        Restart();
    }
    int count = 0;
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
    std::ofstream(file) << R"({"level": 3, "list": [1], "huge": 99999999999})";
    Restart();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"level", 3}}));
    EXPECT_EQ(TakeError("is ignored"), 2);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedLeavesTheOldFileAndIsTriedAgain) {
    Prefs::SetInt("level", 1);
    Restart();
    fs::path temporary = folder.Path() / "prefs.json.tmp";
    fs::create_symlink("/dev/full", temporary);

    Prefs::SetInt("level", 2);
    app->SetPaused(true);
    EXPECT_EQ(TakeError("No space left on device"), 1);
    EXPECT_TRUE(FileReaches(1));

    fs::remove(temporary);
    EXPECT_TRUE(FileReaches(2));
}

TEST_F(PrefsTest, ASecondCopyIsRefusedTheFolder) {
    EXPECT_THROW(PrefsFile{folder.Path()}, std::runtime_error);
    app.reset();
    PrefsFile otherCopy(folder.Path());
    EXPECT_THROW(Restart(), std::runtime_error);
}

}  // namespace
