/*
 * Damages sound input at random and checks that each reader accepts it or refuses it with its own
 * exception. A test hands Feed a sound text and a lambda that reads it; Feed reads the text
 * unharmed first, then reads copies damaged by Mutate. Both draw on one generator with a fixed
 * seed, so the order of calls decides which damage an input gets. One test makes chosen changes
 * instead, and expects each to be refused with its file and field.
 */
#include <cstdlib>
#include <fstream>
#include <set>

#include "content/scenes/Scenes.h"
#include "framework/TKPlayerPrefs.h"
#include "framework/data/TarvoDataTools.h"
#include "game/levels/LevelSheet.h"
#include "platform/canvas/RichText.h"
#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/device/PrefsFile.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

/// What readers are apt to trip over.
// clang-format off
constexpr std::string_view Tokens[] = {
    "0", "-1", "2147483647", "-2147483648", "99999999999999999999", "1e39", "1e-46", "1e999", "nan", "inf", "null", "true",
    "[]", "{}", "\"\"", "\"", ",", "-", " ", "\n", "|", "=", "////", "<", ">", "%", "#", "\xff", "\xf0\x9f", {"\0", 1}};
// clang-format on

/// Feeds each reader of outside data with sound input that has been changed at random. A reader may accept it or refuse
/// it in its own way; any other exception, and whatever the sanitizers find, is a fault.
class DamagedInputTest : public EngineTest {
protected:
    /// GRABBLER_MUTATIONS multiplies the rounds, for the long form.
    template <class Refusal = AssetError>
    void Feed(const std::string& sound, int rounds, const std::function<void(const std::string&)>& read) {
        // This reading stands outside the try block, so that even a Refusal fails the test: the
        // rounds mean little unless the text is accepted before it is damaged.
        read(sound);
        ASSERT_EQ(TakeError(""), 0) << sound;
        // A factor of 10 turns 2000 rounds into 20000; 0 leaves only the reading of the sound
        // text.
        if (const char* factor = std::getenv("GRABBLER_MUTATIONS")) rounds *= std::atoi(factor);
        for (int round = 0; round < rounds; ++round) {
            std::string input = sound;
            for (int changes = random.Range(1, 4); changes > 0; --changes) Mutate(input);
            try {
                read(input);
            } catch (const Refusal&) {
            } catch (const std::exception& error) {
                // FAIL returns from Feed, so the first fault ends the rounds, with the input that
                // caused it in the message.
                FAIL() << error.what() << ", reading:\n" << input;
            }
            // Errors logged while damaged input is read are expected, and are taken here so that
            // they do not count against the test.
            TakeError("");
        }
    }

private:
    // The limit itself must not come out, as the result is used as an index into Tokens.
    size_t Below(size_t limit) { return size_t(random.Range(0, int(limit))); }

    void Mutate(std::string& text) {
        constexpr const char* Digits = "0123456789.";
        // An earlier change may have emptied the text. The position must then be 0, as erase,
        // insert and replace throw for one past the end.
        const size_t at = Below(text.size());
        const std::string_view token = Tokens[Below(std::size(Tokens))];
        switch (random.Range(0, 8)) {
            case 0: text.resize(at); break;
            case 1: text.erase(at, Below(8) + 1); break;
            case 2: text.insert(at, token); break;
            // Repeats up to 23 characters of the text at another place, which gives doubled fields
            // and brackets.
            case 3: text.insert(at, text.substr(Below(text.size()), Below(24))); break;
            case 4: text.replace(at, 1, 1, char(random.Next())); break;
            // Takes 5 to 7, so numbers are hit more often than by any other change. With "[1, 0,
            // 9]" and position 2, the run "0" at 4 gives way to the token, as in "[1, 1e39, 9]". A
            // minus sign is not part of the run, and with no digit ahead the text stays as it is.
            default:
                // Another number leaves the syntax whole, and so reaches the rules behind it.
                if (const size_t start = text.find_first_of(Digits, at); start != text.npos)
                    text.replace(start, text.find_first_not_of(Digits, start) - start, token);
        }
    }

    // Each test has its own fixture and so starts from the same seed. Another Feed, or other
    // rounds, changes the damage in all that follows in that test.
    RandomGenerator random{1};
};

TEST_F(DamagedInputTest, TheStoreFileReadsBackAsItIsWritten) {
    const Prefs::Values values = {{"CurrentLevel", 12}, {"SoundVolume", 0.5f}, {"CurrencyMoney", "310.5"}};
    Feed(PrefsFile::Serialize(values), 2000, [](const std::string& text) {
        // Compares values, not texts, since damaged text that is accepted may be laid out
        // differently from what Serialize writes.
        if (const auto read = PrefsFile::Parse(text)) EXPECT_EQ(PrefsFile::Parse(PrefsFile::Serialize(*read)), read) << text;
    });
}

TEST_F(DamagedInputTest, TypedValues) {
    using namespace TKPlayerPrefs;
    const auto feedKey = [this](Key key, auto get) {
        // The setter called before feedKey supplies the sound text; the rounds then overwrite the
        // same key.
        Feed(GetString(key), 1000, [&](const std::string& text) {
            SetString(key, text);
            get(key);
        });
    };
    SetIntArray("ints", {1, 0, 9});
    feedKey("ints", GetIntArray);
    SetBoolArray("bools", {true, false, true});
    feedKey("bools", GetBoolArray);
    // An empty text between two others, and characters of two and four bytes that a change can cut
    // in half.
    SetStringArray("texts", {"ab", "", "\u00e9\U0001F47D"});
    feedKey("texts", GetStringArray);
    SetColor("color", Color::Red);
    feedKey("color", [](Key key) { GetColor(key); });
    SetDouble("double", 12.5);
    feedKey("double", [](Key key) { EXPECT_TRUE(std::isfinite(GetDouble(key))); });
    SetTimestamp("time", WallClock::UtcNow());
    feedKey("time", [](Key key) { GetTimestamp(key); });
}

TEST_F(DamagedInputTest, LevelSheets) {
    // A directory is listed in no fixed order; the set sorts it, so that each file meets the same
    // damage on every run.
    for (const auto& file : std::set<fs::path>(fs::directory_iterator(Assets::Path("levels")), {}))
        if (file.extension() == ".csv")
            Feed(Assets::ReadFile(file), 60, [](const std::string& text) { ReadLevelSheet(text, "sheet"); });
}

TEST_F(DamagedInputTest, TuningFiles) {
    const TempDir assets;
    fs::copy(Assets::Path(""), assets.Path(), fs::copy_options::recursive);
    ApplicationOptions options = DefaultOptions();
    options.assetsDir = assets.Path();
    for (const auto& file : std::set<fs::path>(fs::directory_iterator(assets.Path() / "tuning"), {})) {
        SCOPED_TRACE(file.filename());
        const std::string sound = Assets::ReadFile(file);
        Feed(sound, 10, [&](const std::string& text) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the application starts.
            std::ofstream(file) << text;
            NewApplication(options);
            content::RegisterScenes();
        });
        // Without this, the next file would be tried beside one that is still damaged.
        std::ofstream(file) << sound;
    }
}

TEST_F(DamagedInputTest, WhatTheGameCannotPlayIsRefusedWithItsFileAndField) {
    const TempDir assets;
    fs::copy(Assets::Path(""), assets.Path(), fs::copy_options::recursive);
    ApplicationOptions options = DefaultOptions();
    options.assetsDir = assets.Path();
    struct Change {
        std::string file, after, from, to, field;
    };
    // The numbers still fit an int or a float, so it is the rules on values that must refuse them.
    // The absolute path names a sheet that exists, so it is not refused as missing.
    const Change changes[] = {
        {"tuning/GameSettings.json", "", "\"CharacterMovementSpeed\": 10", "\"CharacterMovementSpeed\": 3e38",
         "CharacterMovementSpeed"},
        {"tuning/Humans.json", "", "\"eggs\": 1,", "\"eggs\": 2147483647,", "rewards.Normal.eggs"},
        {"tuning/Upgrades.json", "PermanentGateArmBaseLevel", "\"upgradeBaseValue\": 1", "\"upgradeBaseValue\": 3e38",
         "properties[0].upgradeBaseValue"},
        {"tuning/Upgrades.json", "PermanentGateArmBaseLevel", "\"maxLevel\": 9", "\"maxLevel\": 12", "properties[0]"},
        {"tuning/Collectables.json", "", "\"amount\": 4", "\"amount\": 2147483647", "amount"},
        {"levels/Campaign.json", "", "\"01.csv\"", "\"../levels/01.csv\"", "allLevels[0]"},
        {"levels/Campaign.json", "", "\"01.csv\"", fmt::format("\"{}\"", (assets.Path() / "levels" / "01.csv").string()),
         "allLevels[0]"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.to);
        const fs::path file = assets.Path() / change.file;
        const std::string sound = Assets::ReadFile(file);
        std::string text = sound;
        // Finds the first match behind the anchor, as other entries may hold the same text. A
        // missing anchor gives npos, and the search from there fails too.
        const size_t at = text.find(change.from, text.find(change.after));
        ASSERT_NE(at, text.npos);
        std::ofstream(file) << text.replace(at, change.from.size(), change.to);
        NewApplication(options);
        try {
            content::RegisterScenes();
            // Does not return, unlike FAIL, so the sound file is still put back for the next
            // change.
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& error) {
            const std::string fault = error.what();
            EXPECT_TRUE(fault.starts_with(change.file + ": ") && fault.find(change.field) != fault.npos) << fault;
        }
        std::ofstream(file) << sound;
    }
}

TEST_F(DamagedInputTest, RichText) {
    Feed("Get <color=#00FF00>Lvl <size=150%>3</size></color> <size=40>\u00e9\U0001F47D<sprite=0>", 2000,
         [](const std::string& text) {
             // Tokens such as 1e39, too large for a float, can land in a size tag and must not
             // come out as infinity.
             for (const RichCharacter& character : ParseRichText(text, 40)) EXPECT_TRUE(std::isfinite(character.size)) << text;
         });
}

struct Record {
    std::string name = "Zorb";
    float score = 1.5f;
    std::vector<int> levels = {1, 2, 3};

    // Serves both directions, so the order of writing is also the order of reading.
    void Serialize(Tarvo::Data::Archive& archive) { archive(name, score, levels); }
};

TEST_F(DamagedInputTest, DataFiles) {
    using namespace Tarvo::Data;
    Record record;
    Archive writer = Archive::Writer();
    writer.Document(record);
    // The record is shared by the rounds, so each reading starts from whatever the one before left
    // in it.
    Feed<DataFileError>(writer.Text(), 2000, [&](const std::string& text) { Archive::Reader(text).Document(record); });
}

}  // namespace
