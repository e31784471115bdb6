/*
 * Runs the alien into UFO sections and tankers on short roads and checks what the ride changes and
 * what it gives back. A case lays its road with Play, finds the section or portal on it, steers to
 * a chosen x and runs past a point before looking. One test takes the section to its exit, one has
 * it cancelled by a collision, and one meets tankers both on and off their beam.
 */
#include "game/eggs/CollectedPiece.h"
#include "game/flow/SessionData.h"
#include "game/humans/Human.h"
#include "game/humans/HumanGroup.h"
#include "game/obstacles/Obstacle.h"
#include "game/ufo/TruckPortalController.h"
#include "game/ufo/UfoBonus.h"
#include "game/ufo/UfoPortal.h"
#include "play/RoadTest.h"

namespace {

using UfoPlayTest = RoadTest;

TEST_F(UfoPlayTest, ASectionPaysMoneyAndGivesTheArmsBackOnTheWayOut) {
    for (const char* kind : {"BonusL", "BonusR", "BonusU"}) {
        SCOPED_TRACE(kind);
        Play(fmt::format("3, M, UFO, {}\n12, M, OBS, Cone", kind), 16);
        const Ref<UfoBonus> section = FindComponent<UfoBonus>();
        // The entry portal has an obstacle of its own, so the cone, laid last, is taken from the
        // back of the list.
        const Ref<GameObject> coneAtLanding = FindComponents<Obstacle>().back()->Owner();
        const Vec3 deck = section->levelItemsParent->Position();
        // Steering by the portal's own x lets one body serve all three kinds, wherever their entry
        // lies.
        SteerTo(section->ufoPortalIn->Owner().Position().x);

        RunPast(section->Owner(), 5);
        EXPECT_GT(Alien().ascendRoot->Position().y, deck.y) << "it flies in over the deck's edge";

        RunPast(section->Owner(), 30);
        EXPECT_TRUE(Alien().IsInUfoBonus());
        EXPECT_NEAR(AlienPosition().x, deck.x, 0.1f);
        EXPECT_NEAR(Alien().ascendRoot->Position().y, deck.y, 0.1f);
        // The ride lends at least ten arms. After the exit the list must be back to the single arm
        // of level 1.
        EXPECT_GE(ArmLevels().size(), 10u);
        EXPECT_FALSE(coneAtLanding->IsActiveSelf());

        RunPast(section->Owner(), 55);
        for (Ref<Human> human : section->GetComponentsInChildren<Human>()) EXPECT_NEAR(human->BodyPosition().x, deck.x, 5.01f);

        RunPast(*section->ufoPortalOut->EndPos());
        EXPECT_FALSE(Alien().IsInUfoBonus());
        EXPECT_NEAR(AlienPosition().x, 0, 0.1f);
        EXPECT_NEAR(Alien().ascendRoot->Position().y, 0, 0.1f);
        EXPECT_EQ(ArmLevels(), std::vector{1});
        EXPECT_GT(SessionData::Instance()->CollectedMoneyInLevel, 100);
        EXPECT_FALSE(FindComponent<CollectedPiece>(true));
    }
}

TEST_F(UfoPlayTest, HittingABollardCancelsTheSection) {
    Play("3, M, UFO, BonusL", 14);
    const Ref<UfoBonus> section = FindComponent<UfoBonus>();
    // Read before the collision, because the last check measures the UFO's rise of 10 from this
    // height.
    const float hover = section->ufoPortalIn->firstUfo->Position().y;
    SteerTo(-0.3f);
    ASSERT_TRUE(RunUntil([&] { return section->ufoPortalIn->obstacle->IsDisabled(); }));
    // Once the bollard is hit, steering away from it must not bring the section back.
    SteerTo(-3);
    RunPast(section->Owner(), 20);
    EXPECT_FALSE(Alien().IsInUfoBonus());
    EXPECT_FALSE(section->ufoPortalOut->EndPos()->IsActiveSelf());
    EXPECT_NEAR(section->ufoPortalIn->firstUfo->Position().y, hover + 10, 0.01f);
}

TEST_F(UfoPlayTest, ATankerIsJumpedByItsBeamOrBurstsWhereItIsHit) {
    struct Case {
        const char* kind;
        float x;
        /// How many slices swing to the right; none when it stays whole.
        int rightDoor;
    };
    // TankerL at -3 and TankerR at 3 are jumped, so the truck stays whole and the power level is
    // 1. The other three burst and leave 0. The further left the hit, the more slices swing right:
    // one at x 3, two at 0.5, three at -3.
    for (const Case& test :
         {Case{"TankerL", -3, 0}, {"TankerR", 3, 0}, {"TankerL", 3, 1}, {"TankerL", 0.5f, 2}, {"TankerR", -3, 3}}) {
        SCOPED_TRACE(fmt::format("{} at {}", test.kind, test.x));
        Play(fmt::format("3, M, UFO, {}", test.kind));
        const Ref<UfoPortal> portal = FindComponent<UfoPortal>();
        SteerTo(test.x);
        RunPast(*portal->EndPos(), 5);

        const TruckPortalController& truck = *portal->truckController;
        EXPECT_EQ(truck.mainTruckParts[0]->IsActiveSelf(), test.rightDoor == 0);
        // A slice belongs to the door whose hinge is its parent, so counting parents by name tells
        // where the truck split.
        EXPECT_EQ(std::ranges::count_if(truck.parts, [](Ref<GameObject> part) { return part->Parent()->Name() == "RightHinge"; }),
                  test.rightDoor);
        EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), test.rightDoor == 0 ? 1 : 0);
    }
}

}  // namespace
