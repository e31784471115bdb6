/*
 * Puts one group of humans on a road and follows it through fright, flight, capture and escape, on
 * foot, behind barricades and in vehicles. The tests start with Meet, which fills the group and
 * its humans. Some let a strong alien do the catching, while others call PutOutOfReach first and
 * then use Swallow, GetCaught or OnHit, so that the order of events is fixed. Humans and trucks
 * are destroyed at the end of their story, which turns their references false, so states are read
 * before that moment and the references themselves are tested after it.
 */
#include <set>

#include "game/eggs/CollectedPiece.h"
#include "game/humans/HealthBar.h"
#include "game/obstacles/Barricade.h"
#include "game/vehicles/HumanDestructibleTruck.h"
#include "game/vehicles/HumanDestructibleTruckHealthBar.h"
#include "game/vehicles/HumanDestructibleTruckHitAnimation.h"
#include "game/vehicles/HumanTruck.h"
#include "game/vehicles/HumanTruckTire.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "play/HumansFixture.h"

namespace {

using States = Human::States;
using Driving = HumanVehicle::States;

class HumansTest : public HumansFixture {
protected:
    // Reads the first animator found below the human, so it tells what is really playing and not
    // just what state the human is in.
    static std::string AnimationOf(const Human& human) { return human.GetComponentInChildren<Animator>()->CurrentState(); }
};

struct GroupCase {
    const char* name;
    const char* row;
    /// Whether something must be broken before the humans can be reached.
    bool isSheltered;
};

// Runs one test over the rows listed in the suite at the end of the templates, so a new kind of
// group needs only a new GroupCase.
class GroupTemplateTest : public HumansFixture, public testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTemplateTest, AStrongAlienCatchesEverybodyAndGetsTheirEggs) {
    Meet(GetParam().row, {.arms = std::vector(10, 7)});
    ASSERT_FALSE(humans.empty());
    size_t eggsDue = 0;
    for (Ref<Human> human : humans) {
        // Sheltered humans cannot be touched at first, as their colliders stay off until the
        // barricade or car is broken.
        EXPECT_EQ(human->collider->IsEnabled(), !GetParam().isSheltered);
        eggsDue += size_t(human->EggSpawnCount());
    }

    // Eggs are collected by instance, because the same egg is found again in later frames and must
    // count once.
    std::set<int> eggs;
    const double deadline = Time::Now() + 15;
    // The deadline turns a catch that never completes into a failed expectation instead of an
    // endless loop.
    while (eggs.size() < eggsDue && Time::Now() < deadline) {
        // A human who was swallowed is destroyed, so the reference is tested before IsCaught is
        // asked. The alien then goes for the first one still free.
        const auto prey = std::ranges::find_if(humans, [](Ref<Human> human) { return human && !human->IsCaught(); });
        if (prey != humans.end() && std::abs((*prey)->BodyPosition().x - AlienPosition().x) > 1)
            SteerTo((*prey)->BodyPosition().x);
        RunFrames();
        for (Ref<CollectedPiece> egg : FindComponents<CollectedPiece>()) eggs.insert(egg->InstanceId());
    }
    EXPECT_EQ(eggs.size(), eggsDue);
    EXPECT_EQ(group->CaughtHumanCount(), int(humans.size()));
    // A group has at most some of these vehicles, and the others are null. With its riders gone
    // the plain truck drives away, while the destructible one breaks down.
    if (group->humanTruck) EXPECT_EQ(group->humanTruck->CurrentState(), Driving::Escape);
    if (group->destructibleTruck) EXPECT_EQ(group->destructibleTruck->CurrentState(), Driving::Fail);
    RunSeconds(2.1);
    for (Ref<Human> human : humans) EXPECT_FALSE(human);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, GroupTemplateTest,
    testing::Values(GroupCase{"Townspeople", "M,HG,NNF,4-5", false}, GroupCase{"Bosses", "M,HG,B1B2B3B4,4-5", false},
                    GroupCase{"Shooters", "M,HG,S1S2BS1BS2,4-5", false}, GroupCase{"Barricade", "M,BAR1,NNN,4-5", true},
                    GroupCase{"PoliceBarricade", "M,BAR2,NS1,4-5", true}, GroupCase{"ArmyBarricade", "M,BAR3,S2S2,4-5", true},
                    GroupCase{"Truck", "M,CAR1,NNFS1,7", false}, GroupCase{"Car", "M,CAR2,NNN,7", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(HumansTest, AGroupTakesFrightRunsWithinTheRoadAndGetsAway) {
    Meet("R,HG,NNF,3-5");
    PutOutOfReach();
    // The range 3-5 is spread over the three humans in order, giving 3, 4 and 5. The last is the
    // fastest, and is the one followed below.
    for (size_t i = 0; i < humans.size(); ++i) EXPECT_FLOAT_EQ(humans[i]->RunSpeed(), 3 + float(i));
    const Ref<Human> human = humans.back();

    Await("the fright", [&] { return group->IsStartled(); });
    // The group takes fright early by the way the alien covers during the startle, so that the
    // alien is about StartleDistance away when the run begins.
    const float reach = Settings().StartleDistance + Alien().MovementSpeed() * Settings().StartleDuration;
    EXPECT_NEAR(group->Owner().Position().z - AlienPosition().z, reach, 0.7f);
    RunSeconds(Settings().StartleDuration / 2);
    EXPECT_EQ(AnimationOf(*human), "Startle");

    Await(
        "the run", [&] { return human->CurrentState() == States::Run; }, Settings().StartleDuration);
    float topSpeed = 0;
    while (human->CurrentState() == States::Run) {
        const float before = human->Owner().Position().z;
        RunFrames();
        // Speed is taken from the distance covered in a frame, since RunSpeed alone would not show
        // that the body really moves that fast.
        topSpeed = std::max(topSpeed, (human->Owner().Position().z - before) / float(FrameSeconds));
    }
    EXPECT_GT(topSpeed, 1.5f * 5) << "it spurts as the alien closes in";
    EXPECT_EQ(human->CurrentState(), States::Escape);
    // The group stands on the right, so its right edge is the one it might run over.
    EXPECT_LE(human->BodyPosition().x, Settings().RoadHalfRange + 0.01f);

    RunSeconds(human->escapeDuration + 0.5);
    // The human still exists at this point and can be asked. It is gone 0.7 seconds later.
    EXPECT_TRUE(human->IsEscapeFinished());
    EXPECT_EQ(human->RunSpeed(), human->maxRunSpeed);
    RunSeconds(0.7);
    EXPECT_FALSE(human);
}

TEST_F(HumansTest, HealthMustBeWornDownAndShowsOnTheBar) {
    Meet("R,HG,NB1,3-5");
    EXPECT_TRUE(humans[0]->CanGrab());
    EXPECT_FALSE(humans[0]->healthBar->Owner().IsActiveSelf());

    Human& boss = *humans[1];
    // Three quarters of the health are taken, so a quarter of the bar remains and the boss cannot
    // be grabbed yet.
    boss.HitHuman(boss.MaxHealth() * 0.75f);
    EXPECT_FALSE(boss.CanGrab());
    EXPECT_FLOAT_EQ(boss.healthBar->barFill->fillAmount, 0.25f);
    boss.HitHuman(1000);
    // The second hit is larger than the health left, which must stop at zero. The bar shows that
    // zero briefly before it is hidden.
    EXPECT_EQ(boss.CurrentHealth(), 0);
    EXPECT_TRUE(boss.healthBar->Owner().IsActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(boss.healthBar->Owner().IsActiveSelf());
}

TEST_F(HumansTest, AGroupPassesOverTheCaughtAndTheGoneAndNothingFreesTheCaught) {
    Meet("R,HG,NNN,3-5");
    PutOutOfReach();
    Swallow(*humans[0]);
    humans[1]->GetCaught();
    Await("the fright", [&] { return humans[2]->CurrentState() == States::Startled; });
    ASSERT_FALSE(humans[0]);

    RunFrames(2);
    // The human at index 1 is caught a second time here. The count of 3 at the end shows that this
    // is not counted twice.
    for (size_t i : {1u, 2u}) humans[i]->GetCaught();
    // Losing a barricade normally sets humans running, so it is a good way to try to free one who
    // is caught.
    humans[1]->OnBarricadeLost();
    RunSeconds(2);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(humans[i]->CurrentState(), States::GetCaught);
        EXPECT_EQ(AnimationOf(*humans[i]), "GetCaught");
        EXPECT_FALSE(humans[i]->collider->IsEnabled());
    }
    EXPECT_EQ(group->CaughtHumanCount(), 3);
}

TEST_F(HumansTest, BarricadedHumansStayPutUntilTheBarricadeBreaks) {
    Meet("R,BAR2,NS1,3-5");
    PutOutOfReach();
    RunTo(9);
    for (Ref<Human> human : humans) EXPECT_EQ(human->CurrentState(), States::Idle);
    group->barricade->OnHit(1000);
    RunFrames(4);
    for (Ref<Human> human : humans) EXPECT_EQ(AnimationOf(*human), "Run");
}

TEST_F(HumansTest, ATruckDrivesOffOnItsWheelsWithItsRidersAndVanishes) {
    Meet("R,CAR1,NS1,7");
    PutOutOfReach();
    const Ref<HumanTruck> truck = group->humanTruck;
    const float wheelHeight = truck->tires[0]->Owner().Position().y;
    const float start = humans[0]->BodyPosition().z;
    Await("the start", [&] { return truck->CurrentState() == Driving::Move; });
    RunSeconds(1);
    EXPECT_GT(humans[0]->BodyPosition().z, start + 4);
    // The body shakes above its rest while the wheels keep their height, so the wheels must not
    // move with the vibrating root.
    EXPECT_GT(truck->vibrationRoot->LocalPosition().y, 0);
    EXPECT_NEAR(truck->tires[0]->Owner().Position().y, wheelHeight, 1e-4f);
    for (Ref<Human> human : humans) EXPECT_EQ(AnimationOf(*human), "Terrify");

    Await(
        "the escape", [&] { return truck->CurrentState() == Driving::Escape; }, Settings().HumanEscapeTime);
    RunSeconds(HumanVehicle::escapeDuration + 0.5);
    EXPECT_EQ(truck->moveSpeed, HumanVehicle::maxRunSpeed);
    RunSeconds(0.7);
    EXPECT_FALSE(truck || humans[0]);
}

TEST_F(HumansTest, ADelayedStartDoesNotCallBackATruckThatIsEscaping) {
    Meet("R,CAR1,N,7");
    PutOutOfReach();
    Await("the fright", [&] { return group->IsStartled(); });
    Swallow(*humans[0]);
    // Catching the only rider during the fright sends the truck off at once. Waiting beyond the
    // startle lets the delayed start come due, which must not put it back into Move.
    RunSeconds(Settings().StartleDuration + 0.5);
    EXPECT_EQ(group->humanTruck->CurrentState(), Driving::Escape);
}

TEST_F(HumansTest, ACarLosesOneWindowAHitThenItsPanelsAndBreaksDownWithoutItsDriver) {
    Meet("R,CAR2,NNN,7");
    PutOutOfReach();
    HumanDestructibleTruck& car = *group->destructibleTruck;
    const auto brokenWindows = [&] {
        return std::ranges::count_if(car.hitAnimation->windows, [](auto window) { return !window->Owner().IsActiveSelf(); });
    };
    // Leaves 0.9 health. The text drops the fraction and shows 0, yet only one window breaks,
    // because windows go by the number of hits and not by the damage.
    car.OnHit(car.Health() - 0.9f);
    EXPECT_EQ(brokenWindows(), 1);
    EXPECT_EQ(car.healthBar->healthText->GetText(), fmt::format("0/{}", int(car.Health())));
    car.OnHit(0.1f);
    EXPECT_EQ(brokenWindows(), 2);
    EXPECT_FALSE(humans[0]->collider->IsEnabled());

    car.OnHit(1000);
    EXPECT_EQ(car.CurrentHealth(), 0);
    EXPECT_FALSE(car.coll->IsEnabled());
    // The panels are released from the car, so they no longer have a parent to move with.
    EXPECT_FALSE(car.hitAnimation->flyParts[0]->Owner().Parent());
    EXPECT_TRUE(humans[0]->collider->IsEnabled());

    // The driver is caught while the start is pending, which must not get the car going again.
    Await("the fright", [&] { return group->IsStartled(); });
    // Taking a passenger changes nothing, and the car stays in Intro. The first human is the
    // driver, whose loss must end in Fail.
    Swallow(*humans[1]);
    EXPECT_EQ(car.CurrentState(), Driving::Intro);
    Swallow(*humans[0]);
    RunSeconds(5.5);
    EXPECT_EQ(car.CurrentState(), Driving::Fail);
    EXPECT_NEAR(car.backPart->Position().x, 4, 0.51f);
}

}  // namespace
