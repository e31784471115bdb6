/*
 * Plays short roads from sheet text and checks what gates, their armour and the eggs on the way to
 * them do to a run. A test typically builds the road with Play, finds the gates, changes or shoots
 * them by hand, drives by with RunPast and then reads the result. Results come from state that the
 * gates share, namely the SessionData of the run, the stored currency and the arm levels, or from
 * the objects themselves. Anything a test changes on a gate or an egg has to be set before the
 * alien arrives or the egg is launched.
 */
#include "content/parts/Parts.h"
#include "game/eggs/CollectedPiece.h"
#include "game/flow/SessionData.h"
#include "game/gates/Gate.h"
#include "game/gates/GateArmor.h"
#include "platform/canvas/Text.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "play/RoadTest.h"
#include "progression/currency/CurrencyManager.h"

namespace {

using GatePlayTest = RoadTest;

// The first gate is hit on the way and may only be compared with its own final value. The second
// has no growth per hit, so it must still give exactly -3.
TEST_F(GatePlayTest, AGateAddsItsValueAndItsHitsToItsStat) {
    Play("3, M, G, Speed 4 1\n5, M, G, Range -3 0\n7, M, G, Power 2 0.5");
    const auto gates = FindComponents<Gate>();
    EXPECT_EQ(gates[0]->valueText->GetText(), "+4");
    EXPECT_EQ(gates[1]->valueText->GetText(), "-3");
    // Passing the last gate means that the two before it were passed as well.
    RunPast(gates[2]->Owner());

    const SessionData& run = *SessionData::Instance();
    EXPECT_GT(gates[0]->GateValue(), 4);
    EXPECT_FLOAT_EQ(run.FireRateLevel(), gates[0]->GateValue());
    EXPECT_FLOAT_EQ(run.RangeLevel(), -3);
    // Power starts a run at 1, while fire rate and range start at 0, hence the extra 1 here.
    EXPECT_FLOAT_EQ(run.PowerLevel(), 1 + gates[2]->GateValue());
}

TEST_F(GatePlayTest, ATimeGateCountsInYears) {
    Play("3, M, G, Speed 6 0");
    const Ref<Gate> gate = FindComponent<Gate>();
    // The row only supplies the value 6. Type and unit are replaced before the gate is reached,
    // and 6 months make 6 / 12 = 0.5 years.
    gate->SetType(GateTypes::Time);
    gate->timeType = TimeType::Month;
    RunPast(gate->Owner());
    EXPECT_FLOAT_EQ(SessionData::Instance()->WeaponYearLevel(), 0.5f);
}

TEST_F(GatePlayTest, ACurrencyGateIsTakenButPaysNothing) {
    Play("3, M, G, Speed 6 0");
    const Ref<Gate> gate = FindComponent<Gate>();
    gate->SetType(GateTypes::Currency);
    gate->UpdateVisual();
    EXPECT_EQ(gate->titleText->GetText(), "Money");
    RunPast(gate->Owner(), 20);
    EXPECT_TRUE(gate->IsCollected());
    // The row was written as Speed, so this also shows that the former type no longer pays.
    EXPECT_EQ(SessionData::Instance()->FireRateLevel(), 0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0);
}

// Both gates stand at the same distance. Taking one gives 1 + 5 = 6, and taking both would give
// 11. The gate that loses is disabled and sunk to a height of -10.
TEST_F(GatePlayTest, OfTwoGatesTouchedInOneStepOnlyOneIsTaken) {
    Play("3, L, G, Power 5 0\n3, R, G, Power 5 0");
    const auto gates = FindComponents<Gate>();
    RunPast(gates[0]->Owner(), 10);
    EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), 6);
    EXPECT_TRUE(gates[0]->IsCollected());
    EXPECT_TRUE(gates[1]->IsDisabled());
    EXPECT_FLOAT_EQ(gates[1]->Owner().Position().y, -10);
}

// Both kinds of armour appear twice, once too strong to break and once broken by any real hit. The
// strong pair would raise power above its initial 1, and the weak pair gives range 5 + 5 = 10.
TEST_F(GatePlayTest, ArmourKeepsAGateShutUntilItIsBroken) {
    Play("3, M, G, Power 5 0, A 900\n5, M, G, Power 5 0, AS 900\n7, M, G, Range 5 0, A 1\n9, M, G, Range 5 0, AS 1");
    const auto gates = FindComponents<Gate>();
    RunPast(gates[3]->Owner());
    EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), 1);
    EXPECT_FLOAT_EQ(SessionData::Instance()->RangeLevel(), 10);
}

TEST_F(GatePlayTest, PlanksFallInStepWithTheArmour) {
    Play("9, L, G, Power 5 0, A 10");
    GateArmor& armor = *FindComponent<Gate>()->gateNormalArmor;
    const auto standing = [&] {
        // A plank that still stands is kinematic. Once released it is left to physics and falls.
        return std::ranges::count_if(armor.gateBarriers, [](Ref<Rigidbody> plank) { return plank->IsKinematic(); });
    };
    // Five planks: 3.5 and 2.5 both go to the even neighbour.
    for (const auto& [damage, planks] : {std::pair{3.f, 4}, {2.f, 2}, {6.f, 0}}) {
        // Of 10 armour, 7 and then 5 are left, which is 3.5 and 2.5 of five planks. The last hit
        // exceeds what remains and must bring down the rest.
        armor.GetHit(damage);
        EXPECT_EQ(standing(), planks);
    }
    EXPECT_FALSE(armor.IsActive());
    RunSeconds(3);
    for (Ref<Rigidbody> plank : armor.gateBarriers) EXPECT_NEAR(plank->Owner().Position().y, 0.15f, 0.12f);
}

// Reaching the left limit, the right one and the left one again takes a turn at both ends, which a
// gate that stops or slides one way cannot manage.
TEST_F(GatePlayTest, ASlidingGateTurnsAtBothLimits) {
    Play("12, R, G, Power 5 0, S");
    const GameObject& gate = FindComponent<Gate>()->Owner();
    for (float limit : {-2.3f, 2.3f, -2.3f})
        EXPECT_TRUE(RunUntil([&] { return std::abs(gate.Position().x - limit) < 0.02f; }, 3));
}

TEST_F(GatePlayTest, EggsRideToTheArmGateWhichGivesTheLevelThatItShows) {
    Play("8, R, AG, Egg 1 2, Hit 10");
    const Ref<Gate> gate = FindComponent<Gate>();
    Ref<CollectedPiece> egg;
    // Six eggs are dropped on the same spot, and the variable keeps the last one for the checks
    // below.
    for (int i = 0; i < 6; ++i) (egg = Instantiate(content::EggTemplate(), {2, 1, 40}, NoRotation))->Init();
    ASSERT_TRUE(RunUntil([&] { return egg->IsOnConveyor(); }, 1));
    // This is the drop point plus the shipped flight, as in the first case of
    // AnEggFliesAsItIsAuthored: 2 - 8, 1 - 0.65 and 40 + 7.5.
    EXPECT_LT(Distance(egg->Owner().Position(), {-6, 0.35f, 47.5f}), 0.01f);

    gate->OnGateShot(25);
    EXPECT_EQ(gate->MainGateLevel(), 3);
    EXPECT_FLOAT_EQ(gate->GateValue(), 5);
    // Far more damage than needed shows that the level ends at 9 with a full bar.
    gate->OnGateShot(1000);
    EXPECT_EQ(gate->mainGateFromLevelText->GetText(), "9");
    EXPECT_TRUE(gate->progressBarFullText->Owner().IsActiveSelf());

    // The gate is on the right side of the road, so the alien must steer there before it runs on.
    SteerTo(3);
    RunPast(gate->Owner());
    EXPECT_FALSE(egg->Owner().IsActiveSelf());
    // The arm of level 1 is kept, and the three new ones have the level that the gate showed.
    EXPECT_EQ(ArmLevels(), (std::vector{1, 9, 9, 9}));
}

TEST_F(GatePlayTest, AnEggFliesAsItIsAuthored) {
    struct Case {
        const char* name;
        std::function<void(CollectedPiece&)> author;
        /// Where it lands, from the point where it was dropped.
        Vec3 landing;
        // Time from Init until the egg is on the conveyor. The shipped 0.75 is 0.25 for growing
        // and 0.5 for flying, so a flight of 1 gives 1.25 and a growth of 0.5 gives 1.
        double seconds;
        // Height of the highest point above the middle between start and landing.
        float arcHeight;
        float size;
    };
    const Case cases[] = {
        {"as shipped", [](CollectedPiece&) {}, {-8, -0.65f, 7.5f}, 0.75, 2.5f, 1},
        {"startOffset",
         [](CollectedPiece& egg) {
             egg.startOffset = {0, 1, 0};
         },
         {-8, -0.65f, 8},
         0.75,
         2.5f,
         1},
        {"controlPointHeightOffset",
         [](CollectedPiece& egg) { egg.controlPointHeightOffset = 5; },
         {-8, -0.65f, 7.5f},
         0.75,
         5,
         1},
        {"flyToConveyorDuration", [](CollectedPiece& egg) { egg.flyToConveyorDuration = 1; }, {-8, -0.65f, 7.5f}, 1.25, 2.5f, 1},
        {"sizeUpDuration",
         [](CollectedPiece& egg) { egg.collectedPieceVisual->sizeUpDuration = 0.5f; },
         {-8, -0.65f, 7.5f},
         1,
         2.5f,
         1},
        {"flyingSize",
         [](CollectedPiece& egg) { egg.collectedPieceVisual->flyingSize = Vec3(2); },
         {-8, -0.65f, 7.5f},
         0.75,
         2.5f,
         2},
    };
    Play("", 40);
    for (const Case& test : cases) {
        // Measured from where the alien is by now, because the cases share one run.
        const Vec3 drop{2, 1, std::round(AlienPosition().z) + 30};
        const Ref<CollectedPiece> egg = Instantiate(content::EggTemplate(), drop, NoRotation);
        // An egg that does not move along the conveyor stays where it landed, so that the landing
        // point can be compared.
        egg->speedAtConveyor = 0;
        // The fields must be changed before Init, which starts the flight.
        test.author(*egg);
        const float start = drop.y + egg->startOffset.y;
        const double dropped = Time::Now();
        egg->Init();
        float top = 0;
        ASSERT_TRUE(RunUntil(
            [&] {
                // The condition also samples the height whenever it is checked, which is how the
                // top of the arc is found.
                top = std::max(top, egg->Owner().Position().y);
                return egg->IsOnConveyor();
            },
            2))
            << test.name;
        EXPECT_NEAR(Time::Now() - dropped, test.seconds, 0.05) << test.name;
        EXPECT_LT(Distance(egg->Owner().Position(), drop + test.landing), 0.01f) << test.name;
        // As shipped, (1 + 0.35) / 2 + 2.5 = 3.175. The 0.35 is the landing height, 1 - 0.65.
        EXPECT_NEAR(top, (start + 0.35f) / 2 + test.arcHeight, 0.3f) << test.name;
        RunSeconds(0.5);
        EXPECT_NEAR(egg->collectedPieceVisual->Owner().LocalScale().x, test.size, 0.01f) << test.name;
        DestroyNow(egg->Owner());
    }
}

TEST_F(GatePlayTest, AnAddArmGateStopsAtItsTop) {
    Play("3, M, G, AddArm 0 0");
    const Ref<Gate> gate = FindComponent<Gate>();
    EXPECT_EQ(gate->slotAdditionText->GetText(), "+0 Arm");
    gate->OnGateShot(1e5f);
    RunPast(gate->Owner());
    // Round brackets make five arms of level 1, where braces would make a list of 5 and 1. Even
    // after an enormous hit the gate adds four arms to the first.
    EXPECT_EQ(ArmLevels(), std::vector(5, 1));
}

}  // namespace
