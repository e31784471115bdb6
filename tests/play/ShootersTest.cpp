/*
 * Puts the alien before a lone shooter and checks his bullets, his reactions and the dodging
 * lesson. Face has to come first: it builds the scene, stores the shooter and notes the moment he
 * leaves his intro, from which the lesson's steps are timed. Tests that need a single known bullet
 * call HoldFire and then ForceShoot, while the others let him fire at his own pace.
 */
#include "game/camera/CameraManager.h"
#include "game/shooters/HumanShooter.h"
#include "game/shooters/HumanShooterBullet.h"
#include "platform/canvas/Text.h"
#include "platform/physics/Rigidbody.h"
#include "play/HumansFixture.h"
#include "player/LimbManager.h"
#include "player/limbs/ArmController.h"
#include "progression/tutorial/TutorialShooter.h"
#include "progression/tutorial/TutorialUIManager.h"

namespace {

using States = HumanShooter::States;

class ShootersTest : public HumansFixture {
protected:
    /// Runs until a lone shooter has spotted the alien.
    void Face(std::string_view type, bool withLesson = false) {
        Meet(fmt::format("M,HG,{},3-4", type), {.arms = {1, 1}}, withLesson);
        PutOutOfReach();
        shooter = humans[0]->GetComponent<HumanShooter>();
        Await("the shooter's stance", [&] { return shooter->CurrentState() != States::Intro; });
        // Unscaled time, because the lesson slows the game's own clock and would stretch any span
        // measured with it.
        spottedAt = Time::UnscaledNow();
    }

    // With the component off he no longer fires by himself, so bullets come from ForceShoot alone.
    void HoldFire() { shooter->SetEnabled(false); }
    double Elapsed() const { return Time::UnscaledNow() - spottedAt; }
    /// Waits for a step of the lesson, which may be late by a frame for each wait before it.
    void ExpectAt(double seconds, std::string_view what, const std::function<bool()>& condition) {
        Await(what, condition, 8);
        // Allows from 0.07 early to 0.19 late: a step due at 1 second may come between 0.93 and
        // 1.19.
        EXPECT_NEAR(Elapsed(), seconds + 0.06, 0.13) << what;
    }

    static bool IsTeaching() { return TutorialShooter::Instance()->IsRunning(); }
    static size_t FlyingBullets() { return FindComponents<HumanShooterBullet>().size(); }
    static float ArmHealth() {
        float total = 0;
        // Sums over every arm controller, active or not, so an arm that is lost on the way can't
        // drop out of the total.
        for (Ref<ArmController> arm : Alien().LimbManager()->armControllers) total += arm->CurrentHealth();
        return total;
    }

    Ref<HumanShooter> shooter;
    double spottedAt = 0;
};

TEST_F(ShootersTest, ABulletCostsArmHealthUnlessItIsDodged) {
    for (bool dodge : {false, true}) {
        NewApplication();
        Face("S1");
        HoldFire();
        const float health = ArmHealth();
        const Ref<HumanShooterBullet> bullet = shooter->ForceShoot();
        // The Ref turns empty when the bullet returns to the pool, but the object lives on. This
        // plain reference can still read its damage and question it afterwards.
        HumanShooterBullet& pooled = *bullet;
        EXPECT_TRUE(bullet->HasPlayerAtMoveDirection());
        if (dodge) SteerTo(4);
        Await(
            "the end of the flight", [&] { return !bullet; }, 6);
        EXPECT_FLOAT_EQ(ArmHealth(), health - (dodge ? 0 : pooled.damage));
        EXPECT_FALSE(pooled.HasPlayerAtMoveDirection());
    }
}

TEST_F(ShootersTest, ABulletEndsAtAnyOtherBodyAndFromThePoolSeesNoAlien) {
    Face("S1");
    HoldFire();
    const float health = ArmHealth();
    const Ref<HumanShooterBullet> bullet = shooter->ForceShoot();
    // Stands 3 ahead along the bullet's own direction. It shares the "Player" layer without being
    // the alien, so it must stop the bullet and cost no health.
    GameObject& block = GameObject::Create("Block").SetLayer("Player").SetPosition(bullet->Owner().TransformPoint({0, 0, 3}));
    block.Add<Rigidbody>();
    block.Add<BoxCollider>();
    HumanShooterBullet& pooled = *bullet;
    Await(
        "the end of the flight", [&] { return !bullet; }, 0.5);
    EXPECT_EQ(ArmHealth(), health);
    EXPECT_FALSE(pooled.HasPlayerAtMoveDirection());
}

TEST_F(ShootersTest, ABossFiresAFanOfThreeUntilHeTakesFright) {
    Face("BS1");
    // The longest pause between his shots plus a small margin. The three bullets must all be there
    // in the frame where the first is seen.
    Await(
        "a volley", [] { return FlyingBullets() > 0; }, shooter->fireRateMinMax.y + 0.2);
    EXPECT_EQ(FlyingBullets(), 3u);
    Await(
        "the fright", [&] { return shooter->CurrentState() == States::CompleteAttack; }, 4);
    EXPECT_EQ(humans[0]->CurrentState(), Human::States::Startled);
    EXPECT_FALSE(IsTeaching());
}

TEST_F(ShootersTest, ACaughtShooterLosesHisHelmetAndNeitherFiresNorFlees) {
    Face("S2");
    // The alien is out of reach, so the two steps of a catch are called by hand.
    humans[0]->GetCaught();
    humans[0]->OnHalfWayOfCaughtComplete();
    EXPECT_FALSE(RunUntil([] { return FlyingBullets() > 0; }, 5));
    EXPECT_EQ(humans[0]->CurrentState(), Human::States::GetCaught);
    // Below 0.8 the helmet has fallen off, and above -0.5 it has not dropped through the road.
    EXPECT_LT(shooter->helmetRb->Owner().Position().y, 0.8f);
    EXPECT_GT(shooter->helmetRb->Owner().Position().y, -0.5f);
}

TEST_F(ShootersTest, TheLessonKeepsToItsTimelineAndIsGivenOnce) {
    Face("S1", true);
    const auto camera = [] { return CameraManager::Instance()->CurrentCameraType(); };
    EXPECT_EQ(camera(), CameraType::FocusShooter);
    EXPECT_FALSE(Alien().CanMoveSideways());
    // The steps are awaited in the order they happen, as time already run can't be checked again.
    // Nobody swerves here, so the lesson lasts until its limit at 6 seconds.
    ExpectAt(1, "the text", [] { return TutorialUIManager::Instance()->tutorialText->GetText() == "Swerve to dodge bullet!!"; });
    ExpectAt(1.25, "the shot", [] { return FlyingBullets() > 0; });
    ExpectAt(1.5, "the road camera", [&] { return camera() == CameraType::MainRoad; });
    ExpectAt(2.45, "slow motion", [] { return Time::Scale() < 0.11f; });
    ExpectAt(2.5, "the steering", [] { return Alien().CanMoveSideways(); });
    ExpectAt(6, "the time limit", [] { return !IsTeaching(); });
    ExpectAt(6.5, "full speed", [] { return Time::Scale() == 1; });

    // The restart keeps the saved data, which is how the game knows that the lesson was given.
    Restart();
    StartRun();
    Await("the next shooter", [] { return FindComponent<HumanShooter>()->CurrentState() != States::Intro; });
    EXPECT_FALSE(IsTeaching());
}

TEST_F(ShootersTest, ASwerveEndsTheLessonEarly) {
    Face("S1", true);
    Await("the steering", [] { return Alien().CanMoveSideways(); });
    SteerTo(4);
    Await("the end of the lesson", [] { return !IsTeaching(); });
    // Well short of the 6 seconds that the lesson takes when nobody swerves.
    EXPECT_LT(Elapsed(), 5);
}

TEST_F(ShootersTest, WhateverEndsTheLessonGivesSpeedAndSteeringBack) {
    const Action reload = GameManager::ReloadLevel;
    // Captures by reference, since `shooter` is set by Face in each round, long after this is
    // built.
    const Action loseShooter = [&] { Destroy(Ref<GameObject>(shooter->Owner())); };
    const Action switchOff = [] { TutorialShooter::Instance()->Owner().SetActive(false); };
    // The moments fall in different phases: 0.5 is before the text, 2.2 before the slow motion,
    // 2.43 just ahead of it, and 3 is after steering returns.
    const std::pair<double, Action> endings[] = {
        {0.5, loseShooter}, {0.5, switchOff}, {2.43, switchOff}, {2.2, reload}, {3, reload}};
    for (const auto& [seconds, end] : endings) {
        SCOPED_TRACE(seconds);
        NewApplication();
        Face("S1", true);
        RunSeconds(seconds);
        end();
        // Longer than the whole lesson of 6.5 seconds, so a step left running would show up in the
        // checks below.
        RunSeconds(7);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Alien().CanMoveSideways());
    }
}

}  // namespace
