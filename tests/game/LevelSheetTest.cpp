/*
 * Feeds level sheets to the reader as text and checks the records that come out, or the row, cell
 * and reason named in the asset error. Most tests are tables of sheets with the expected fault,
 * run through one helper that turns an outcome into text. Distances are built from whole numbers
 * where an exact limit is at stake, so that rounding in the test cannot blur it. The last test
 * starts the game on the heaviest sheets that the reader takes and counts their triangles, which
 * ties the reader's limits to what is really drawn.
 */
#include <fmt/format.h>

#include "content/humans/Humans.h"
#include "game/flow/GameSettings.h"
#include "game/flow/HittableSettings.h"
#include "game/humans/HumanGroup.h"
#include "game/levels/LevelSheet.h"
#include "game/vehicles/HumanVehicle.h"
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

using namespace Tarvo::LevelParser;
using LevelSheetTest = EngineTest;

namespace {

// Turns an outcome into text, so that accepted and refused sheets can share a table: the message
// of an asset error, or "no fault" if the load returns. An exception of another type passes
// through and fails the test.
std::string FaultOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const AssetError& error) {
        return error.what();
    }
    return "no fault";
}

}  // namespace

TEST_F(LevelSheetTest, RowsBecomeRecords) {
    // Mixed in is what the reader has to step over: a comment line, a comment behind a row,
    // padding blanks, and the two empty cells that end the arm gate's row.
    const LevelLayoutData layout = ReadLevelSheet(R"(# A comment
        2.5, R, G, Power -3 0.5, S, AS 12
        4,   L, BAR2, NS1B2BS2F, 3-4.5  # another
        6,   M, AG, Hit 5 9, Egg 2,,
        7,   F, WALL, Wide
        9,   F, Level End)",
                                                  "sheet");

    const ParserGateData& gate = layout.gateData.at(0);
    EXPECT_EQ(std::tie(gate.Time, gate.RoadPosition, gate.Type, gate.BaseValue, gate.IncreaseValue, gate.ArmorAmount),
              std::tuple(2.5f, RoadPosition::Right, GateType::Power, -3.f, 0.5f, 12.f));
    EXPECT_TRUE(gate.IsSliding && gate.IsSlimeArmor);

    using enum HumanParserTypes;
    const ParserHumanGroupData& group = layout.humanGroupData.at(0);
    // Human codes run together without a separator, so the longer code has to win: NS1B2BS2F
    // splits into N, S1, B2, BS2 and F, where BS2 is one shooting boss.
    EXPECT_EQ(group.HumanTypes, (std::vector{Normal, Shooter1, Boss2, BossShooter2, Fat}));
    EXPECT_EQ(group.AttributeType, HumanParserAttributeType::BarricadePolice);
    EXPECT_EQ(group.MoveSpeed2, 4.5f);
    EXPECT_EQ(layout.armGateData.at(0).HitRequirements, (std::vector{5.f, 9.f}));
    EXPECT_TRUE(layout.wallData.at(0).IsWide);
}

TEST_F(LevelSheetTest, ABadRowIsRefusedWithItsPlace) {
    // The number is the cell to be blamed, counted from 1: distance, lane, kind, then what the
    // kind takes. A cell that is absent is blamed too, so "1, M" gives 3. Blanks do not start a
    // cell, so the stray x in "Power 1 x" still belongs to cell 4.
    const std::pair<std::string, int> rows[] = {{"x, M, MONEY", 1},
                                                {"1, Q, MONEY", 2},
                                                {"1, M", 3},
                                                {"1, M, BAR4, N, 3", 3},
                                                {"1, M, OBS, Saw", 4},
                                                {"1, M, OBS", 4},
                                                {"1, M, G, Power 1 x", 4},
                                                {"1, M, G, Might 1 1", 4},
                                                {"1, M, G, Power 1 1, A", 5},
                                                {"1, M, AG, Egg 0", 4},
                                                {"1, M, AG, Egg 1, Egg 2", 5},
                                                {"1, M, HG, NB5, 3", 4},
                                                {"1, M, HG, N, fast", 5},
                                                {"1, M, G, Power 3e38 1", 4},
                                                {"1, M, G, Range -1001 1", 4},
                                                {"1, M, G, Speed 5 11", 4},
                                                {"1, M, G, Power 5 1, S, A 20000", 6},
                                                {"1, M, G, Power 5 1, AS -5", 5}};
    for (const auto& [row, cell] : rows) {
        // The line break in front moves the bad row to row 2, which shows that empty lines count.
        // The end at 9 completes the sheet, leaving the row under test as its one fault.
        const std::string fault = FaultOf([text = "\n" + row + "\n9, F, Level End"] { ReadLevelSheet(text, "sheet"); });
        EXPECT_TRUE(fault.starts_with("sheet: row 2, cell " + std::to_string(cell))) << row << " gave " << fault;
    }
    // The unknown boss is also logged, once. Index 2 is the place of the 5 in NB5, counted from 0.
    EXPECT_EQ(TakeError("INVALID BOSS TYPE: 5 at index: 2 in data: NB5"), 1);
    // Sheets can also fail as a whole: this one has no level end, and the next has money at 10,
    // beyond its end at 9.
    EXPECT_THROW(ReadLevelSheet("1, M, MONEY", "sheet"), AssetError);
    EXPECT_THROW(ReadLevelSheet("10, M, MONEY\n9, F, Level End", "sheet"), AssetError);
}

TEST_F(LevelSheetTest, ASheetFromASpreadsheetReadsAsItsText) {
    const std::string sheet = "# A comment\n1, M, MONEY\n9, F, Level End";
    // The three bytes are the UTF-8 byte order mark. Left in the text, they would hide the # that
    // makes the first line a comment. The two records are the money and the level end.
    EXPECT_EQ(ReadLevelSheet("\xEF\xBB\xBF" + sheet, "sheet").GetAllData().size(), 2u);
}

TEST_F(LevelSheetTest, ASheetHoldsWhatTheGameCanPlay) {
    std::string longSheet;
    // With the end, these make 101 rows, one more than a sheet may have. The money from row 18 on,
    // at 9.5, already lies beyond the end at 9, yet the row count is what gets reported.
    for (int row = 0; row < 100; ++row) longSheet += fmt::format("{}, M, MONEY\n", 1 + 0.5 * row);
    // Seats belong to the holder: HG has the 3 of Normal and CAR1 the 2 of HumanTruck. So NNFN is
    // one too many for the first, and NNN one too many for the second.
    const GroupSeats seats = {{HumanParserAttributeType::Normal, 3}, {HumanParserAttributeType::HumanTruck, 2}};
    const std::string rows = "1, M, MONEY\n9, F, Level End";
    // Line breaks pad the text without adding a record, so the second sheet is exactly 262144
    // bytes long and the third one byte more.
    const std::pair<std::string, std::string> sheets[] = {
        {longSheet + "9, F, Level End", "sheet: row 101, cell 1"},
        {std::string(256 * 1024 - rows.size(), '\n') + rows, "no fault"},
        {std::string(256 * 1024 + 1 - rows.size(), '\n') + rows, "sheet: a sheet holds at most 262144 bytes"},
        {"1, M, HG, NNFN, 3-4\n9, F, Level End", "sheet: row 1, cell 4: this group has room for at most 3 humans"},
        {"1, M, HG, NNF, 3-4\n2, M, CAR1, NNN, 6\n9, F, Level End", "sheet: row 2, cell 4"},
    };
    for (const auto& [sheet, fault] : sheets)
        EXPECT_TRUE(FaultOf([&] { ReadLevelSheet(sheet, "sheet", seats); }).starts_with(fault)) << fault;
    EXPECT_EQ(ReadLevelSheet("1, M, HG, NNF, 3-4\n9, F, Level End", "sheet", seats).humanGroupData.size(), 1u);
}

TEST_F(LevelSheetTest, TheHeaviestSheetIsReadAndOneThingMoreIsRefused) {
    // A boss is worth eleven humans here, and each of these kinds stands at its bound.
    const CatchEggs eggs = {{HumanParserTypes::Normal, 1}, {HumanParserTypes::Boss4, 10}};
    std::vector<std::string> rows;
    const auto add = [&](int count, const std::string& row) { rows.insert(rows.end(), size_t(count), row); };
    // A human weighs 1 plus the eggs listed for its type. The 18 normal ones at 2 make 36 and the
    // four bosses in the next two kinds, at 11, make 44: together the 80 that a sheet may hold.
    add(3, "CAR2, NNNNNN, 6");
    add(2, "BAR3, B4, 3");
    add(2, "HG, B4, 3");
    add(6, "AG");
    // Ten barriers, the twelve slowing pads that follow and the two barricades above reach the
    // joint bound of 24.
    add(10, "OBS, Barrier");
    add(12, "BST, Slow");
    add(1, "UFO, BonusU");
    add(4, "UFO, TankerL");
    add(16, "G, Power 5 1");
    // Index of the first fast pad, which is 56. An extra thing takes the place of that pad, so the
    // sheet keeps its 100 rows and only the bound of the extra's own kind can give way.
    const size_t spare = rows.size();
    // Fast pads, for they are no hindrance and draw next to nothing.
    add(int(99 - rows.size()), "BST, Fast");
    // Half a block between rows puts 2 things in a block and 20 in ten blocks, clear of the limits
    // on crowding. The end lies 10.5 blocks behind the last row, so the portal has its road too.
    const auto sheet = [&](const std::string& extra) {
        std::string text;
        for (size_t row = 0; row < rows.size(); ++row)
            text += fmt::format("{}, M, {}\n", 1 + 0.5 * double(row), row == spare && !extra.empty() ? extra : rows[row]);
        return text + fmt::format("{}, F, Level End", 11 + 0.5 * double(rows.size()));
    };
    EXPECT_EQ(ReadLevelSheet(sheet(""), "sheet", {}, eggs).GetAllData().size(), 100u);

    const std::string place = fmt::format("sheet: row {}, cell ", spare + 1);
    // CAR1 with one human breaks two bounds, vehicles at cell 3 and humans at cell 4, and the
    // earlier cell is named. TankerR is refused although the four in the sheet are TankerL, for
    // both sides share a bound. The last entry shows that the swap itself does no harm.
    const std::pair<std::string, std::string> extras[] = {
        {"HG, N, 3", place + "4: a sheet holds at most 80 humans"},
        {"CAR1, N, 3", place + "3: a sheet holds at most 5 vehicles and barricades"},
        {"AG", place + "3: a sheet holds at most 6 arm gates"},
        {"BST, Slow", place + "3: a sheet holds at most 24 obstacles, walls, barricades and slowing pads"},
        {"OBS, Pod", place + "3: a sheet holds at most 24 obstacles"},
        {"G, Speed 5 1", place + "3: a sheet holds at most 16 gates"},
        {"UFO, TankerR", place + "4: a sheet holds at most 4 tankers"},
        {"UFO, BonusL", place + "4: a sheet holds at most 1 portal to a deck"},
        {"BST, Fast", "no fault"},
    };
    for (const auto& [extra, fault] : extras)
        EXPECT_TRUE(FaultOf([&] { ReadLevelSheet(sheet(extra), "sheet", {}, eggs); }).starts_with(fault)) << extra;

    // The alien comes back to the road from a deck 9 seconds on, and must land before the end.
    EXPECT_EQ(ReadLevelSheet("30, L, UFO, BonusL\n40, F, Level End", "sheet").ufoData.size(), 1u);
    // A tanker does not need the 10 blocks of road behind it that a portal does: one block before
    // the end will do.
    EXPECT_EQ(ReadLevelSheet("39, L, UFO, TankerL\n40, F, Level End", "sheet").ufoData.size(), 1u);
    EXPECT_TRUE(FaultOf([] {
                    ReadLevelSheet("31, L, UFO, BonusR\n40, F, Level End", "sheet");
                }).starts_with("sheet: row 1, cell 1: a portal to a deck needs 10"));
}

TEST_F(LevelSheetTest, ADeckNeedsTenBlocksBeforeTheEndAsTheSheetWritesThem) {
    // Every distance that a sheet writes with one decimal, which a float can hold only near enough.
    for (int tenths = 1; tenths < 900; ++tenths) {
        // The comment line is row 1, so the portal is row 2. For tenths = 1 it stands at 0.1, with
        // the end at 10.1, which is accepted, or at 10.0, which is a tenth short.
        const auto sheet = [&](int roadAfter) {
            return fmt::format("# The deck\n{:.1f}, L, UFO, BonusL\n1, M, MONEY\n{:.1f}, F, Level End", tenths / 10.0,
                               (tenths + roadAfter) / 10.0);
        };
        EXPECT_EQ(FaultOf([&] { ReadLevelSheet(sheet(100), "sheet"); }), "no fault") << sheet(100);
        EXPECT_TRUE(FaultOf([&] { ReadLevelSheet(sheet(99), "sheet"); }).starts_with("sheet: row 2, cell 1: a portal to a deck"))
            << sheet(99);
    }
}

TEST_F(LevelSheetTest, EveryDistanceIsComparedAsWritten) {
    const std::string decimals = "cell 1: a distance is written with at most 6 decimals";
    // What counts is the value and not its spelling: 12345678e-7 is 1.2345678 and has seven
    // decimals, while 125e-4 is 0.0125 and the zeros of 5.00000000 add nothing.
    const std::pair<std::string, std::string> sheets[] = {
        // What the road would hold as 0, or as a float too small to count with.
        {"1e-46, F, Level End", "sheet: row 1, " + decimals},
        {"1e-300, M, MONEY\n9, F, Level End", "sheet: row 1, " + decimals},
        {"2e-39, M, MONEY\n9, F, Level End", "sheet: row 1, " + decimals},
        // What would be rounded to the nearest millionth, one way or the other.
        {"0.0000001, M, MONEY\n9, F, Level End", "sheet: row 1, " + decimals},
        {"6.0000005, L, UFO, BonusL\n16.0000005, F, Level End", "sheet: row 1, " + decimals},
        {"1.000005, M, MONEY\n2.0000055, M, MONEY\n9, F, Level End", "sheet: row 2, " + decimals},
        {"1, M, MONEY\n9.00000001, F, Level End", "sheet: row 2, " + decimals},
        {"1, M, MONEY\n12345678e-7, F, Level End", "sheet: row 2, " + decimals},
        // However they are written, these have at most 6.
        {"0.000001, M, MONEY\n1e-6, M, MONEY\n125e-4, M, MONEY\n5.00000000, M, MONEY\n1000e-3, M, MONEY\n99.999999, F, Level End",
         "no fault"},
        // A float holds both at 99.
        {"99.000001, M, MONEY\n99, F, Level End", "sheet: row 2, cell 1: something stands beyond the level's end"},
    };
    for (const auto& [sheet, fault] : sheets) EXPECT_EQ(FaultOf([&] { ReadLevelSheet(sheet, "sheet"); }), fault) << sheet;
    // The smallest distance that can be written must not be lost on its way into the record's
    // float.
    EXPECT_EQ(ReadLevelSheet("0.000001, M, MONEY\n9, F, Level End", "sheet").moneyData.at(0).Time, 1e-6f);

    // With six decimals, a deck needs its 10 blocks and a thing one block on lies in the next block, wherever they stand.
    for (int64_t step = 0; step < 2000; ++step) {
        // Scatters the distances over 0.000001 to 80, the same ones in each run: 0.000001, then
        // 39.916802, 79.833603 and 39.750404. The product passes 32 bits from step 54 on, hence
        // the 64-bit step.
        const int64_t millionths = 1 + step * 39916801 % 80000000;
        // Writes the distance some blocks on, less a few millionths, in whole numbers alone: from
        // 39916802, at(10, 1) gives 49.916801. A double could round the last digit that the test
        // depends on.
        const auto at = [&](int64_t blocks, int64_t less) {
            const int64_t written = millionths + blocks * 1000000 - less;
            return fmt::format("{}.{:06}", written / 1000000, written % 1000000);
        };
        // Full blocks, the portal included.
        std::string block;
        // Five piles and the portal fill the first block with 6 things, and six more piles stand
        // exactly one block on. Were those counted with the first block, it would hold 12 and be
        // refused.
        for (int row = 0; row < 11; ++row) block += (row < 5 ? at(0, 0) : at(1, 0)) + ", M, MONEY\n";
        const auto sheet = [&](int64_t less) {
            return block + at(0, 0) + ", L, UFO, BonusL\n" + at(10, less) + ", F, Level End";
        };
        EXPECT_EQ(FaultOf([&] { ReadLevelSheet(sheet(0), "sheet"); }), "no fault") << at(0, 0);
        // One millionth short of ten blocks is enough for a refusal. The portal follows eleven
        // piles, so it is row 12.
        EXPECT_TRUE(FaultOf([&] { ReadLevelSheet(sheet(1), "sheet"); }).starts_with("sheet: row 12, cell 1: a portal to a deck"))
            << at(0, 0);
    }
}

TEST_F(LevelSheetTest, AnArmGateListsNoMoreThanItCanUse) {
    // An arm for each of the alien's places, and a limb level for each from 1 to 9.
    const auto numbers = [](int count) {
        std::string list;
        for (int i = 0; i < count; ++i) list += " 2";
        return list;
    };
    // The blamed cell moves with the list, as Hit 3 in front of Egg shows. The list of 100000
    // takes about 200000 bytes, which stays below the size limit of a sheet, so it is the arm
    // gate's own limit that refuses it. Fifteen eggs and one more after two blanks are not too
    // many, so there the spacing is at fault.
    const std::pair<std::string, std::string> rows[] = {
        {"Egg" + numbers(16) + ", Hit" + numbers(8), "no fault"},
        {"Egg" + numbers(17), "sheet: row 1, cell 4: an arm gate uses at most 16 of these"},
        {"Hit 3, Egg" + numbers(17), "sheet: row 1, cell 5: an arm gate uses at most 16 of these"},
        {"Egg 1, Hit" + numbers(9), "sheet: row 1, cell 5: an arm gate uses at most 8 of these"},
        {"Hit" + numbers(100000), "sheet: row 1, cell 4: an arm gate uses at most 8 of these"},
        {"Egg" + numbers(15) + "  2", "sheet: row 1, cell 4: the numbers of a list are set apart by single blanks"},
        {"Egg 2, Hit  5", "sheet: row 1, cell 5: the numbers of a list are set apart by single blanks"},
    };
    for (const auto& [lists, fault] : rows) {
        const std::string sheet = "5, M, AG, " + lists + "\n9, F, Level End";
        // The failure message shows only the start of the lists, for one of them is very long.
        EXPECT_TRUE(FaultOf([&] { ReadLevelSheet(sheet, "sheet"); }).starts_with(fault)) << lists.substr(0, 20) << ": " << fault;
    }
}

TEST_F(LevelSheetTest, ASheetListedAgainIsReadOnce) {
    // The first name spells the path in another way, so a cache keyed by the raw text would read
    // this sheet twice. With the 29 names added below, the campaign has 30 levels.
    std::string names = R"("./01.csv")";
    for (int level = 1; level < 30; ++level) names += R"(, "01.csv")";
    const LevelCampaign campaign = LevelCampaign::Read(DataValue::Parse(
        fmt::format(R"({{"allLevels": [{}], "bonusLevels": ["02.csv", "01.csv"], "loopIndex": 30, "repeatIndex": 10}})", names),
        "levels/Campaign.json"));
    // Layouts are held through pointers, so being equal here means being the same object, not
    // merely having the same contents.
    for (const auto& layout : campaign.allLevels) EXPECT_EQ(layout, campaign.allLevels[0]);
    EXPECT_EQ(campaign.bonusLevels[1], campaign.allLevels[0]);
    EXPECT_NE(campaign.bonusLevels[0], campaign.allLevels[0]);
    // A layout filled again at each listing would pile up its arm gate many times over.
    EXPECT_EQ(campaign.allLevels[0]->armGateData.size(), 1u);

    // The shipped campaign plays each bonus sheet twice.
    const LevelCampaign shipped = LevelCampaign::Read(DataValue::Load("levels/Campaign.json"));
    EXPECT_EQ(shipped.bonusLevels.at(0), shipped.bonusLevels.at(5));
}

TEST_F(LevelSheetTest, AStretchOfRoadHoldsWhatComesWithinReachAndSightTogether) {
    // Rows from a distance on, a step apart.
    struct Run {
        double from, step;
        int count;
        std::string kind;
    };
    const std::string block = "one block of road holds at most ", tenBlocks = "10 blocks of road hold at most 24 things";
    // Stretches include their start but not their end. From 5.5 to 6.45 is less than a block, so
    // seven things crowd one block, while a wall at 6.5 is already in the next. Of 25 piles, the
    // last lies 24 steps on: 10.08 blocks at 0.42 each, just outside ten blocks, but 9.6 at 0.4,
    // and so one too many. An arm gate does not count toward the 4 gates of a block.
    const std::pair<std::vector<Run>, std::string> sheets[] = {
        {{{5, 0, 6, "MONEY"}}, "no fault"},
        {{{5, 0, 7, "MONEY"}}, "sheet: row 7, cell 1: " + block + "6 things"},
        // Wherever a block begins: these lie in two whole blocks, but seven of them within one block.
        {{{5.5, 0, 3, "MONEY"}, {6.4, 0, 3, "BST, Fast"}, {6.45, 0, 1, "WALL"}}, "sheet: row 7, cell 1: " + block + "6 things"},
        {{{5.5, 0, 3, "MONEY"}, {6.4, 0, 3, "BST, Fast"}, {6.5, 0, 1, "WALL"}}, "no fault"},
        {{{5, 0, 4, "G, Power 5 1"}, {5, 0, 1, "AG"}}, "no fault"},
        {{{5, 0.2, 5, "G, Power 5 1"}}, "sheet: row 5, cell 1: " + block + "4 gates"},
        {{{1, 0.42, 25, "MONEY"}}, "no fault"},
        {{{1, 0.4, 25, "MONEY"}}, "sheet: row 25, cell 1: " + tenBlocks},
    };
    for (const auto& [runs, fault] : sheets) {
        std::string text;
        // Two decimals in the text keep the rounding noise of the double out of the sheet, which
        // would refuse a distance with more than six.
        for (const Run& run : runs)
            for (int row = 0; row < run.count; ++row) text += fmt::format("{:.2f}, M, {}\n", run.from + run.step * row, run.kind);
        EXPECT_EQ(FaultOf([&] { ReadLevelSheet(text + "30, F, Level End", "sheet"); }), fault) << text;
    }

    // A stretch ends where the sheet says, at every distance: full blocks and a full ten blocks, then as many again exactly
    // where the stretch ends. In floats, 0.18 and one block more lie less than a block apart.
    for (int hundredths = 1; hundredths < 8000; ++hundredths) {
        const std::string from = fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
        std::string text;
        // Ten blocks from the start hold blocks 0, 1, 2 and 9, which is 24 things; ten blocks from
        // one block on hold 1, 2, 9 and 10, again 24. Both are exactly full, so a single pile
        // counted on the wrong side of a boundary would cause a refusal.
        for (int block : {0, 1, 2, 9, 10})
            for (int row = 0; row < 6; ++row)
                text += fmt::format("{}.{:02}, M, MONEY\n", hundredths / 100 + block, hundredths % 100);
        EXPECT_EQ(FaultOf([&] { ReadLevelSheet(text + "95, F, Level End", "sheet"); }), "no fault") << "from " << from;
    }
}

TEST_F(LevelSheetTest, BadTuningIsRefusedWithItsField) {
    // Spoils a shipped file by inserting text in front of the first digit that follows the field's
    // quoted name. With a comma the text becomes a value of its own before that number; without
    // one it runs into the number, as 99 would turn 10 into 9910. The error has to name both file
    // and field.
    const auto expectRefused = [](const std::string& file, const std::string& field, const std::string& before, auto read) {
        std::string text = Assets::ReadText(file);
        text.insert(text.find_first_of("0123456789", text.find('"' + field + '"') + field.size()), before);
        const std::string fault = FaultOf([&] { read(DataValue::Parse(text, file)); });
        EXPECT_TRUE(fault.find(file) != fault.npos && fault.find(field) != fault.npos) << fault;
    };
    expectRefused("tuning/GameSettings.json", "ArmGateLevelHitRequirements", "0, ", GameSettings::Read);
    expectRefused("tuning/HittableSettings.json", "Fat", "-1, ", HittableSettings::Read);
    expectRefused("levels/Campaign.json", "repeatIndex", "99", [](const DataValue& data) { LevelCampaign::Read(data); });
}

namespace {

using LevelSheetDrawingTest = GameTest;

/// The heaviest sheet that the reader takes, which the benchmark plays: its crowds in cars and its hindrances as slime pads,
/// which cost the most in play, and money piles as far as the reader allows. It is packed as densely as the reader allows: 6
/// things at one distance in 4 blocks of every 10, 4 of them gates while there are gates. `swaps` lists rows to put in place of
/// all the rows of a kind.
std::string HeaviestSheet(const std::map<std::string, std::vector<std::string>>& swaps = {}) {
    // Gates are kept apart from the rest so that the layout below can mix them four to two.
    std::vector<std::string> gates, others;
    // Looks a row up by its whole text. A swap may bring more rows or fewer, and an empty list
    // drops the kind altogether.
    const auto add = [&](std::vector<std::string>& rows, int count, const std::string& row) {
        const auto swap = swaps.find(row);
        if (swap == swaps.end())
            rows.insert(rows.end(), size_t(count), row);
        else
            rows.insert(rows.end(), swap->second.begin(), swap->second.end());
    };
    add(gates, 16, "G, Power 5 1, S, A 20");
    add(others, 2, "UFO, TankerL");
    add(others, 2, "UFO, TankerR");
    add(others, 3, "CAR2, NNNNNN, 3");
    add(others, 1, "CAR2, NNNN, 3");
    add(others, 7, "BST, Slime");
    add(others, 11, "BST, Slow");
    add(others, 6, "AG");
    // The cars, pads, tankers and arm gates make 32 rows, so 50 piles of money fill up to 82. With
    // the portal, 16 gates and the end, that is 100 rows, as many as a sheet may have. A swap for
    // money gives just the one row to repeat, so the filling adapts to whatever the other swaps
    // leave free.
    const auto money = swaps.find("MONEY");
    while (others.size() < 82) others.push_back(money == swaps.end() ? "MONEY" : money->second.front());
    others.push_back("UFO, BonusL");
    std::string text;
    size_t gate = 0, other = 0;
    for (int block = 0; gate + other < gates.size() + others.size(); ++block)
        for (int place = 0; place < 6 && gate + other < gates.size() + others.size(); ++place) {
            // Places 0 to 3 go to gates while there are some, so the 16 gates use up the first
            // four blocks. If the other rows run out first, gates take the remaining places as
            // well.
            const bool isGate = (place < 4 || other == others.size()) && gate < gates.size();
            const std::string& row = isGate ? gates[gate++] : others[other++];
            // Integer division sets the groups of four blocks ten apart: blocks 0 to 3 stand at 2,
            // 3, 4 and 5, and block 4 at 12. Block 16 is the last and puts the portal at 42, well
            // over 10 blocks before the end at 55. The counters have already moved past this row,
            // hence the 1 taken off to start at L.
            text += fmt::format("{}, {}, {}\n", 2 + block % 4 + block / 4 * 10, "LMR"[(gate + other - 1) % 3], row);
        }
    return text + "55, F, Level End";
}

}  // namespace

TEST_F(LevelSheetDrawingTest, EachKindAtItsBoundDrawsWithinWhatASheetMayDraw) {
    // What the road builds, each thing seen from near at hand: all of it; the humans with what holds them, who run and drive
    // ahead of the alien and so can all be in sight at once; and what stands in the alien's way, close together. None for a
    // sheet that is refused.
    struct Drawn {
        size_t all = 0, crowds = 0, hindrances = 0;
    };
    const std::set<std::string, std::less<>> hindrances = {"Barrier",
                                                           "CircularSawHorizontal",
                                                           "CircularSawVertical",
                                                           "Cone",
                                                           "Inout1",
                                                           "Inout2",
                                                           "HumanPod",
                                                           "Spike3",
                                                           "Spike6",
                                                           "Spike9",
                                                           "Wall",
                                                           "WallShort",
                                                           "WallWide",
                                                           "BoosterSpeedDown",
                                                           "BoosterSlime"};
    // Reads the sheet with the game's own seats and eggs first, so that a refusal returns nothing
    // before a game is started. The new application for each sheet keeps the things of the
    // previous one out of the count.
    const auto drawn = [&](const std::string& sheet) -> std::optional<Drawn> {
        NewApplication();
        PrepareGame();
        try {
            ReadLevelSheet(sheet, "sheet", content::HumanGroupSeats(), content::HumanCatchEggs());
        } catch (const AssetError&) {
            return std::nullopt;
        }
        StartGame({.sheet = sheet});
        Drawn triangles;
        const auto add = [&](const Renderer& renderer, const std::shared_ptr<Mesh>& mesh) {
            if (!mesh) return;
            // Three indices make a triangle, so a mesh with 36 indices adds 12. The same mesh may
            // count toward the crowds and the hindrances as well.
            triangles.all += mesh->Indices().size() / 3;
            if (renderer.GetComponentInParent<HumanGroup>() || renderer.GetComponentInParent<HumanVehicle>())
                triangles.crowds += mesh->Indices().size() / 3;
            // The name may belong to an object higher up than the one that draws, so the search
            // climbs through the parents. It stops at the first match, lest a mesh under two such
            // names be counted twice.
            for (Ref<GameObject> part = &renderer.Owner(); part; part = part->Parent())
                if (hindrances.contains(part->Name())) {
                    triangles.hindrances += mesh->Indices().size() / 3;
                    break;
                }
        };
        for (Ref<MeshRenderer> renderer : FindComponents<MeshRenderer>()) add(*renderer, renderer->mesh);
        for (Ref<SkinnedMeshRenderer> renderer : FindComponents<SkinnedMeshRenderer>()) add(*renderer, renderer->mesh);
        return triangles;
    };
    // The road without a thing on it, the alien and the scenery included, draws the same under every sheet; and the deck, which
    // has crowds and hindrances of its own, under every sheet with a portal to it, as each of these has.
    const std::optional<Drawn> road = drawn("55, F, Level End"), deck = drawn("45, M, UFO, BonusL\n55, F, Level End");
    // Both are dereferenced as the baselines below, so neither may have been refused.
    ASSERT_TRUE(road && deck);
    const auto expectWithinBounds = [&](const std::optional<Drawn>& sheet) {
        ASSERT_TRUE(sheet);
        // The total is measured against the bare road and so includes the deck; the other two
        // leave out the deck's own crowds and hindrances. These counts are unsigned: a sheet that
        // drew less than its baseline would wrap to a huge number and fail.
        EXPECT_LE(sheet->all - road->all, 137000u);
        EXPECT_LE(sheet->crowds - deck->crowds, 37300u);
        EXPECT_LE(sheet->hindrances - deck->hindrances, 13000u);
    };
    // The heaviest sheet stands at each bound of what is drawn.
    const std::optional<Drawn> heaviestDrawn = drawn(HeaviestSheet());
    expectWithinBounds(heaviestDrawn);
    // Each swap makes the sheet heavier in one respect by a small step: a pile of money for a
    // slowing pad, a fifth human in the smaller car, a pod for a slowing pad. The comma behind
    // NNNN matters, for without it the search would stop at a car with six humans.
    const std::tuple<std::string, std::string, std::string> oneMore[] = {
        {", BST, Slow", ", MONEY", "a sheet's things draw at most 137000 triangles together"},
        {"CAR2, NNNN,", "CAR2, NNNNN,", "a sheet's humans, with what holds them, draw at most 37300 triangles together"},
        {", BST, Slow", ", OBS, Pod", "a sheet's obstacles, walls and slowing pads draw at most 13000 triangles together"}};
    for (const auto& [row, heavier, fault] : oneMore) {
        std::string sheet = HeaviestSheet();
        sheet.replace(sheet.find(row), row.size(), heavier);
        // Only the end of the message is compared, since the row and cell in front depend on where
        // the layout put the thing.
        EXPECT_TRUE(FaultOf([&] {
                        ReadLevelSheet(sheet, "sheet", content::HumanGroupSeats(), content::HumanCatchEggs());
                    }).ends_with(fault))
            << heavier;
    }

    // Each kind alone at its bound: as many of it as the reader takes in place of the rows that count toward the same bounds,
    // and again with fast pads, which draw next to nothing, in place of the money piles to make room. Humans are counted one
    // by one, their holders filled seat by seat; everything else row by row.
    const GroupSeats seats = content::HumanGroupSeats();
    // Gives a function from a number of humans to rows. With six seats, 8 humans become a row of
    // six and a row of two. It counts humans and not characters, as a code like BS1 has three. The
    // returned function copies its arguments, for it is called long after they are gone.
    const auto humans = [&](std::string holder, HumanParserAttributeType type, std::string letters) {
        return [=](int count) {
            std::vector<std::string> rows;
            for (int left = count; left > 0; left -= int(seats.at(type))) {
                std::string group;
                for (int human = 0; human < std::min(left, int(seats.at(type))); ++human) group += letters;
                rows.push_back(fmt::format("{}, {}, 3", holder, group));
            }
            return rows;
        };
    };
    const auto rows = [](std::string row) { return [=](int count) { return std::vector<std::string>(size_t(count), row); }; };
    using enum HumanParserAttributeType;
    // One kind of thing to be tried alone: how to build rows for a given count, and which rows of
    // the heaviest sheet have to make way for them.
    struct Kind {
        std::function<std::vector<std::string>(int)> rows;
        std::vector<std::string> inPlaceOf;
    };
    // These have to match the row texts in HeaviestSheet to the letter. A swap for a text that
    // does not occur there is ignored, and the old rows would stay beside the new ones.
    const std::vector<std::string> crowds = {"CAR2, NNNNNN, 3", "CAR2, NNNN, 3"};
    const std::vector<std::string> hindranceRows = {"BST, Slime", "BST, Slow"};
    std::vector<Kind> kinds;
    for (const char* letters : {"N", "A", "F", "S1", "S2", "B1", "B2", "B3", "B4", "BS1", "BS2"})
        kinds.push_back({humans("HG", Normal, letters), crowds});
    const std::pair<const char*, HumanParserAttributeType> holders[] = {{"BAR1", Barricade},
                                                                        {"BAR2", BarricadePolice},
                                                                        {"BAR3", BarricadeArmy},
                                                                        {"CAR1", HumanTruck},
                                                                        {"CAR2", DestructibleTruck}};
    for (const auto& [holder, type] : holders)
        for (const char* letters : {"N", "S1", "B4"}) kinds.push_back({humans(holder, type, letters), crowds});
    for (const char* obstacle : {"Barrier", "SawH", "SawV", "Cone", "Inout1", "Inout2", "Pod", "Spike3", "Spike6", "Spike9"})
        kinds.push_back({rows(fmt::format("OBS, {}", obstacle)), hindranceRows});
    for (const char* row : {"WALL", "WALL, Short", "WALL, Wide", "BST, Slow", "BST, Slime"})
        kinds.push_back({rows(row), hindranceRows});
    for (const char* gate : {"G, Range 5 1, S, A 20", "G, Speed 5 1, AS 20", "G, AddArm 0 0", "SG, Power 5 1, S, A 20"})
        kinds.push_back({rows(gate), {"G, Power 5 1, S, A 20"}});

    for (const Kind& kind : kinds)
        for (bool roomier : {false, true}) {
            // Drops the rows that are to make way, then hands the first of their places to the
            // kind under test. For five saws, BST, Slime becomes five saws and BST, Slow becomes
            // nothing. The order matters: clearing last would wipe out the new rows.
            const auto sheet = [&](int count) {
                std::map<std::string, std::vector<std::string>> swaps;
                for (const std::string& row : kind.inPlaceOf) swaps[row] = {};
                swaps[kind.inPlaceOf.front()] = kind.rows(count);
                if (roomier) swaps["MONEY"] = {"BST, Fast"};
                return HeaviestSheet(swaps);
            };
            const auto isRead = [&](int count) {
                try {
                    ReadLevelSheet(sheet(count), "sheet", seats, content::HumanCatchEggs());
                    return true;
                } catch (const AssetError&) {
                    return false;
                }
            };
            // Climbs one at a time to the last count before the first refusal. It relies on the
            // reader's limits to come to an end. A kind refused even once leaves 0 here, which the
            // assertion below reports.
            int most = 0;
            while (isRead(most + 1)) ++most;
            SCOPED_TRACE(fmt::format("{} of {}{}", most, kind.rows(1).front(), roomier ? ", with fast pads" : ""));
            ASSERT_GT(most, 0);
            // This count was just accepted by the reader, so what is tested now is whether its
            // limits really keep the drawing within bounds.
            const std::optional<Drawn> swept = drawn(sheet(most));
            expectWithinBounds(swept);
        }
}
