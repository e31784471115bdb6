/*
 * Saves and loads a serialisable struct through TarvoDataTools in a temporary folder, then damages
 * the file or blocks writing to it. A missing file gives the caller's default, whereas an
 * unreadable one throws.
 */
#include <fstream>

#include "framework/data/TarvoDataTools.h"
#include "platform/core/Assets.h"
#include "support/EngineTest.h"
#include "support/Unchangeable.h"

namespace {

using Tarvo::Data::DataFileError;

struct Profile {
    std::string name;
    std::vector<float> scores;
    bool expert = false;

    void Serialize(Tarvo::Data::Archive& archive) { archive(name, scores, expert); }
    bool operator==(const Profile&) const = default;
};

class DataToolsTest : public EngineTest {
protected:
    // The folder is a member, so it already exists when the constructor's body passes its path on.
    DataToolsTest() { NewApplication({.dataDir = folder.Path()}); }

    TempDir folder;
    const Profile large{"two\nlines", {0.1f, -3e9f}, true};
    const Profile small{"x"};
};

TEST_F(DataToolsTest, ObjectsComeBackAsSaved) {
    EXPECT_EQ(TarvoDataTools::Load("p", small), small);
    TarvoDataTools::Save(large, "p");
    EXPECT_EQ(TarvoDataTools::Load("p", small), large);
    TarvoDataTools::Save(small, "p");
    // The default passed here differs from what was saved, so a load that fell back to it would
    // fail the test. The shorter data must also leave nothing of the longer behind.
    EXPECT_EQ(TarvoDataTools::Load("p", large), small);
    TarvoDataTools::Delete("p");
    EXPECT_FALSE(TarvoDataTools::IsFileExists("p"));
}

TEST_F(DataToolsTest, FailuresReachTheCallerAndSpareTheOldFile) {
    const auto file = folder.Path() / "p.tvo";
    TarvoDataTools::Save(large, "p");
    EXPECT_THROW(TarvoDataTools::Load("p", 0), DataFileError);

    const std::string whole = Assets::ReadFile(file);
    for (size_t length = 0; length < whole.size(); ++length) {
        // The temporary stream closes at the end of this statement, so the shortened file is on
        // disk before Load reads it. Length 0 covers an empty file.
        std::ofstream(file) << whole.substr(0, length);
        EXPECT_THROW(TarvoDataTools::Load("p", small), DataFileError) << length;
    }

    TarvoDataTools::Save(large, "p");
    Unchangeable readOnly(folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "No folder can be made read-only here";
    EXPECT_THROW(TarvoDataTools::Save(small, "p"), std::system_error);
    EXPECT_EQ(TarvoDataTools::Load("p", small), large);
}

}  // namespace
