/*
 * Checks Duo, a power of two kept as a digit from 0 to 9 and a group of ten exponents, in its
 * shown form, its arithmetic and its stored text. Exponent 23 is {3, 2} and is stored as "3,2".
 */
#include "framework/numbers/Duo.h"
#include "platform/device/Prefs.h"
#include "support/EngineTest.h"

using namespace DuoExtensions;

namespace {

using DuoTest = EngineTest;

TEST_F(DuoTest, ExponentsAreShownComparedAndAdded) {
    const std::pair<int, const char*> shown[] = {{0, "0"},   {1, "2"},     {10, "1024"}, {12, "4096"},
                                                 {13, "8k"}, {29, "512m"}, {60, "1aa"},  {6819, "512zz"}};
    // The digit gives the number and the group its suffix: 13 is {3, 1}, so 2^3 with k gives "8k".
    // Up to 12 the value is written out.
    for (auto [exponent, text] : shown) EXPECT_EQ(ToDuo(exponent).ToString(), text);

    EXPECT_LT((Duo{9, 1}), (Duo{0, 2}));
    // Plus and minus work on the exponents, and a result below zero is empty.
    EXPECT_EQ(ToDuo(12) + ToDuo(3), ToDuo(15));
    EXPECT_EQ(ToDuo(5) - ToDuo(3), ToDuo(2));
    EXPECT_FALSE(ToDuo(3) - ToDuo(5));
    EXPECT_FALSE(ToDuo(3) - 4);

    Duo copy = Duo::N1024;
    EXPECT_EQ(--copy, (Duo{9, 0}));
    EXPECT_EQ(++copy, Duo::N1024);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(ToInt(Duo::WeightedRandom(Duo::N2, 3, 0.3f)));
    EXPECT_EQ(drawn, (std::set{1, 2, 4}));
}

TEST_F(DuoTest, StoredTextIsParsedStrictly) {
    Duo::Save::SetDuoArray("a", {ToDuo(1), ToDuo(23)});
    EXPECT_EQ(Prefs::GetString("a"), "1,0|3,2");
    Prefs::SetString("a", "1,0||3,2");
    // An empty entry keeps its place in the array as nullopt.
    EXPECT_EQ(Duo::Save::GetDuoArray("a"), (Duo::Save::Array{ToDuo(1), std::nullopt, ToDuo(23)}));
    for (const char* bad : {"12,3", "-1,3", "3,-1", "x,1", "3,1,2", "31", "3,"}) EXPECT_FALSE(ConvertToDuo(bad)) << bad;
    // Past the last name, which it can no longer show.
    Duo::Save::SetDuo("b", ++Duo{9, 681});
    // Adding one to digit 9 carries into the group, and the stored numbers need no suffix name.
    EXPECT_EQ(Duo::Save::GetDuo("b"), (Duo{0, 682}));
}

}  // namespace
