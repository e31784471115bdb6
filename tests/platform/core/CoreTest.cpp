/*
 * Compares the results of rotations, seeded random numbers, the wall clock, data files, curves and
 * the roster with values worked out by hand. The tests share the fixture `EngineTest` but hand
 * nothing on to one another. The random test builds a fresh application for each seed, and the
 * clock test steps the running one, because both results depend on the application's state. The
 * remaining tests call the functions directly.
 */
#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"
#include "platform/core/Random.h"
#include "platform/core/Roster.h"
#include "support/EngineTest.h"

namespace {

using CoreTest = EngineTest;

// The third line fixes the order of the turns: 90 degrees about Z takes Right to Up, X takes Up to
// Forward, and Y takes Forward back to Right. The opposite order would end at Left.
TEST_F(CoreTest, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
    EXPECT_LT(Distance(Euler(90, 0, 0) * vec::Forward, vec::Down), 1e-5f);
    EXPECT_LT(Distance(Euler(0, 90, 0) * vec::Forward, vec::Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 90, 90) * vec::Right, vec::Right), 1e-5f);
    EXPECT_LT(Distance(ToEuler(Euler(-30, 200, 10)), {330, 200, 10}), 1e-3f);
    // At an X angle of 90 or -90, Y and Z turn about the same axis, and 140 can also be written as
    // another triple. The angles need not come back as they were, so the rotations are compared
    // instead.
    for (Vec3 angles : {Vec3(90, 40, 25), Vec3(-90, 10, 70), Vec3(140, 0, 0)}) {
        Quat rotation = Euler(angles);
        EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * vec::Forward, rotation * vec::Up), rotation), 0.05f);
    }
    // Opposite directions have a zero cross product, which gives no axis to turn about, so this
    // case needs an axis chosen in another way.
    EXPECT_LT(Distance(FromToRotation(vec::Up, vec::Down) * vec::Up, vec::Down), 1e-5f);
}

TEST_F(CoreTest, ASeedGivesTheSameNumbersWithinTheirRanges) {
    auto draw = [&](uint64_t seed) {
        NewApplication({.seed = seed});
        std::vector<int> numbers;
        for (int i = 0; i < 100; ++i) numbers.push_back(Random::Range(-1, 2));
        return numbers;
    };
    std::vector<int> numbers = draw(7);
    // The upper bound of `Range` is left out: -1 to 2 gives -1, 0 and 1. A hundred draws are
    // plenty for each of the three to turn up.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(draw(7), numbers);
    EXPECT_NE(draw(8), numbers);
}

TEST_F(CoreTest, TheWallClockIsReadStrictlyAndFollowsTheFrames) {
    // With the offset taken off this is 23:59:58 UTC on 29 February, a leap day. One step of a
    // second must move the clock although game time stands still.
    WallClock::Set(WallClock::ParseIso8601("2032-03-01T01:59:58+02:00").value());
    Time::SetScale(0);
    app->Step(1);
    EXPECT_EQ(WallClock::ToIso8601(WallClock::UtcNow()), "2032-02-29T23:59:59Z");
    using enum WallClock::Iso8601Fault;
    // Where two things are wrong, the order of the checks decides: a missing date is told before a
    // bad offset, and a bad offset before a leap second. Second 60 counts as a leap second if it
    // falls on 23:59:60 UTC, as 05:29:60+05:30 does; at 12:00:60Z it is no such time.
    const std::pair<const char*, WallClock::Iso8601Fault> refused[] = {
        {"", Form},
        {"soon", Form},
        {"2030-01-01T10", Form},
        {"2030-01-01 x", Form},
        {"10000-01-01", Form},
        {"2031-02-29", NoSuchDate},
        {"2030-04-31T12:00Z", NoSuchDate},
        {"2030-13-01", NoSuchDate},
        {"2030-00-01", NoSuchDate},
        {"2030-01-00", NoSuchDate},
        {"2030-01-01T24:00", NoSuchDate},
        {"2030-01-01T12:60", NoSuchDate},
        {"2030-01-01T12:00:60Z", NoSuchDate},
        {"2016-12-31T23:59:61Z", NoSuchDate},
        {"2030-02-29T12:00+24:00", NoSuchDate},
        {"2030-01-01T12:00+24:00", NoSuchOffset},
        {"2030-01-01T12:00-00:60", NoSuchOffset},
        {"2016-12-31T23:59:60+24:00", NoSuchOffset},
        {"2016-12-31T23:59:60Z", LeapSecond},
        {"2017-01-01T05:29:60+05:30", LeapSecond},
        {"2016-12-31T22:59:60-01:00", LeapSecond},
        {"9999-12-31T23:30-01:00", OutOfYears},
        {"0000-01-01T00:30+01:00", OutOfYears},
    };
    for (const auto& [bad, why] : refused) {
        auto fault = WallClock::Iso8601Fault(-1);
        EXPECT_FALSE(WallClock::ParseIso8601(bad, &fault)) << bad;
        EXPECT_EQ(fault, why) << bad;
    }
}

TEST_F(CoreTest, ABadDataFileIsRefusedWithItsNameAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"limbs": [{"level": 2}, {}]})", "a.json: limbs[1].level: is missing"},
        {R"({"limbs": [{"level": 1.5}]})", "a.json: limbs[0].level: must be a whole number"},
        {R"({"limbs": [{"level": 10}]})", "a.json: limbs[0].level: must be at most 9"},
        {R"({"limbs": 3})", "a.json: limbs: must be a list"},
        {R"({"limbs": [)", "a.json: parse error at line 1"},
    };
    for (const auto& [text, message] : cases) {
        try {
            // Both bounds of `Int` are allowed, so 10 is the first value too large. In the first
            // case `limbs[0]` passes and the empty `limbs[1]` throws, which shows that the message
            // counts from zero.
            for (const DataValue& limb : DataValue::Parse(text, "a.json")["limbs"].Items()) limb["level"].Int(1, 9);
            ADD_FAILURE() << "accepted " << text;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(CoreTest, CurvesPassThroughTheirKeysAndHoldTheirEnds) {
    // Between keys the value runs straight: at 2.5, three quarters of the way from 2 down to 0, it
    // is 0.5. Before the first key and after the last, the end values hold.
    Curve bent = Curve::Linear({{0, 0}, {1, 2}, {3, 0}});
    for (Vec2 point : {Vec2(-1, 0), Vec2(0.25f, 0.5f), Vec2(1, 2), Vec2(2.5f, 0.5f), Vec2(9, 0)})
        EXPECT_NEAR(bent.Evaluate(point.x), point.y, 1e-5f);
    // A smooth step: 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(Curve::EaseInOut().Evaluate(0.25f), 0.15625f, 1e-5f);
    // A key already stands at time 1, so the new one is refused.
    EXPECT_FALSE(bent.AddKey(1, 5));
}

TEST_F(CoreTest, ARosterWhoseMembersComeAndGoDuringWalksStaysSmall) {
    Roster<Object> roster;
    // Keeps removed objects alive too. Growing the vector moves the pointers and not the objects,
    // so `member` stays valid while `join` runs inside a walk.
    std::vector<std::unique_ptr<Object>> members;
    const auto join = [&] { roster.Add(*members.emplace_back(std::make_unique<Object>())); };
    join();
    // As a particle system that ends while the particles are updated, and another that starts.
    for (int walk = 0; walk < 1000; ++walk)
        roster.ForEach([&](Object& member) {
            // The walk must not reach members that join during it: each visit adds another, so it
            // would never end. The place given up here has to be used again, or a thousand walks
            // would leave about a thousand places.
            roster.Remove(member);
            join();
        });
    int visited = 0;
    roster.ForEach([&](Object&) { ++visited; });
    EXPECT_EQ(visited, 1);
    EXPECT_LE(roster.Places(), 2u);
}

}  // namespace
