/*
 * Plays short stretches of a run and checks how the alien moves, catches humans, loses and gains
 * limbs, and finishes a level. A test usually sets the arms first, places humans, walls or
 * obstacles ahead, and then advances frames until a state or condition is reached within a time
 * limit. The alien, its limbs and the session are shared game state that the helpers reach
 * directly, so a test may disturb them in the middle of an action. Several tests do just that, to
 * check that a catch, a finish or a reload still comes to a proper end.
 */
#include "framework/settings/SettingsManager.h"
#include "game/eggs/CollectedPiece.h"
#include "game/endroad/MoneyPile.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SessionData.h"
#include "game/humans/Human.h"
#include "game/ufo/UfoPortal.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "player/PlayerHealthBar.h"
#include "player/RangeIndicator.h"
#include "player/body/BodyController.h"
#include "player/effects/HitEffect.h"
#include "player/limbs/LegController.h"
#include "player/limbs/LimbLegController.h"
#include "player/limbs/LimbVisualController.h"
#include "player/mini/MiniArmController.h"
#include "player/mini/MiniLimbManager.h"
#include "player/mini/MiniPlayer.h"
#include "progression/currency/CurrencyManager.h"
#include "support/AlienRun.h"

namespace {

using namespace Tarvo::LevelParser;
using States = Player::States;

class AlienTest : public AlienRun {
protected:
    /// Has one of the arms begin a pull that would outlast the fail-safe by far.
    template <class Arms> void ExpectTheFailSafeToCompleteACatch(const Arms& arms, float x) {
        // Works on a copy, so that the long pull isn't written into the settings object that was
        // in use before.
        const auto settings = std::make_shared<GameSettings>(SettingsManager::GameSettings());
        settings->ArmPullDuration = 20;
        SettingsManager::Instance()->gameSettings = settings;
        const Ref<Human> human = PlaceHumans(1, 20, x).at(0);
        // Spends the human's whole health up front, so that the test doesn't depend on how long
        // the beating takes.
        human->HitHuman(human->MaxHealth());
        // Searches afresh on each call and gives the end iterator while no arm holds anyone.
        const auto holder = [&] { return std::ranges::find_if(arms, [](const auto& arm) { return bool(arm->HeldHuman()); }); };
        ASSERT_TRUE(RunUntil([&] { return holder() != arms.end(); }, 6));
        // Copies the arm's handle, because a later search would find nothing once the arm has let
        // go.
        const auto arm = *holder();

        RunSeconds(1);
        EXPECT_TRUE(arm->HeldHuman());
        EXPECT_FALSE(FindComponent<CollectedPiece>());
        // The pull alone would take 20 s. An egg within about 4 s of the hold can therefore come
        // only from the pull being cut short, and the check above shows that it didn't happen at
        // once.
        EXPECT_TRUE(RunUntil([] { return bool(FindComponent<CollectedPiece>()); }, 3)) << "no egg came of the catch";
        EXPECT_FALSE(human && human->Owner().IsActiveInHierarchy());
        EXPECT_TRUE(RunUntil([&] { return !arm->IsBusy(); }, 5));
    }
};

TEST_F(AlienTest, SteersWithTheFingerAndStopsAtTheKerb) {
    Drag({270, 300}, {310, 300});
    RunSeconds(0.5);
    EXPECT_GT(AlienPosition().x, 0.3f);
    // Drags much further than the road is wide, so the kerb rather than the finger sets the final
    // x: -5 plus half the alien's width.
    Drag({530, 300}, {10, 300});
    RunSeconds(1);
    EXPECT_NEAR(AlienPosition().x, -5 + Player::CharacterWidth / 2, 0.05f);
}

TEST_F(AlienTest, FeetStayPlantedBetweenSteps) {
    const LimbVisualController& leg = *Limbs().legControllers[0]->limbVisual;
    int plantedFrames = 0;
    int steps = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // A foot counts as planted when the leg isn't shrinking and its target isn't parented
        // under the alien, where it would be carried along.
        const bool wasPlanted = !leg.IsShirinking() && !leg.limbLegController->target->IsUnder(Alien().Owner());
        const Vec3 before = leg.bones.back()->Position();
        RunFrames();
        if (wasPlanted && leg.IsShirinking()) ++steps;
        // The foot may move in the frame in which a step begins, so only frames planted from start
        // to end are measured.
        if (!wasPlanted || leg.IsShirinking()) continue;
        ++plantedFrames;
        EXPECT_LT(Distance(leg.bones.back()->Position(), before), 0.1f);
        EXPECT_NEAR(before.y, 0, 0.1f);
    }
    // Without these minimums the test would pass even if the foot were never found planted.
    EXPECT_GE(steps, 3);
    EXPECT_GT(plantedFrames, 30);
}

TEST_F(AlienTest, AHumanIsBeatenPulledInAndSwallowed) {
    SetArms({5, 5});
    const Ref<Human> human = PlaceHumans(1, 25).at(0);
    ASSERT_TRUE(RunUntil([&] { return Arm(0).HeldHuman() || Arm(1).HeldHuman(); }, 6));
    EXPECT_TRUE(human->IsCaught());
    EXPECT_TRUE(RunUntil([&] { return !human || !human->Owner().IsActiveInHierarchy(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return !Arm(0).IsBusy() && !Arm(1).IsBusy(); }, 2));
}

TEST_F(AlienTest, AnArmLostInMidPullStillCompletesItsCatch) {
    SetArms({5, 5});
    const Ref<Human> human = PlaceHumans(1, 25).at(0);
    ASSERT_TRUE(RunUntil([&] { return Arm(0).HeldHuman() || Arm(1).HeldHuman(); }, 6));
    // Takes the arms away while one is holding the human. The catch then has to finish within 0.2
    // s instead of the 1 s allowed to an ordinary pull.
    SetArms({});
    EXPECT_TRUE(RunUntil([&] { return !human || !human->Owner().IsActiveInHierarchy(); }, 0.2));
    EXPECT_TRUE(RunUntil([&] { return !Arm(0).IsBusy() && !Arm(1).IsBusy(); }, 2));
}

TEST_F(AlienTest, APullCutShortByTheFailSafeStillCompletesItsCatch) {
    SetArms({5});
    ExpectTheFailSafeToCompleteACatch(Limbs().armControllers, 0);
}

TEST_F(AlienTest, TheMiniAliensPullCutShortByTheFailSafeStillCompletesItsCatch) {
    // Leaves the alien without arms, so that it can't take the human before the mini alien does.
    SetArms({});
    Alien().SpawnMiniAlien();
    RunSeconds(1);
    const Ref<MiniPlayer> mini = FindComponent<MiniPlayer>();
    ExpectTheFailSafeToCompleteACatch(mini->legManager->armControllers, mini->Owner().Position().x);
}

TEST_F(AlienTest, TheHealthBarShowsTheLastHitForASecond) {
    SetArms({3, 1});
    const PlayerHealthBar& bar = *Alien().healthBar;
    Alien().HitArmWithBullet(5);
    EXPECT_EQ(bar.healthText->GetText(), "20/25");
    RunSeconds(0.6);
    Alien().HitArmWithBullet(5);
    EXPECT_EQ(bar.healthText->GetText(), "15/25");
    // The first hit's fade would have begun by now.
    RunSeconds(0.9);
    EXPECT_EQ(bar.cg->alpha, 1);
    // The second hit came at 0.6 s. The bar is still fully visible at 1.5 s, 0.9 s after that hit,
    // and gone at 2 s, so each hit restarts the wait.
    RunSeconds(0.5);
    EXPECT_EQ(bar.cg->alpha, 0);
}

TEST_F(AlienTest, TheRangeRingFollowsTheLongestReach) {
    SetArms({1});
    // Gives the ring time to settle, as its size is the base for the ratio below.
    RunSeconds(2);
    const float ring = Alien().rangeIndicator->projector->orthographicSize;
    EXPECT_GT(ring, Alien().MaxRange());
    SetArms({9});
    RunSeconds(2);
    EXPECT_NEAR(Alien().rangeIndicator->projector->orthographicSize / ring, 1.25f, 0.01f);
}

TEST_F(AlienTest, AnObstacleCostsTheWeakestArmOrElsePower) {
    ParserObstacleData spikes;
    spikes.Type = ObstacleType::Spike9;
    SetArms({3, 1});
    const float power = SessionData::Instance()->PowerLevel();
    Place(spikes, 10);
    // A negative multiplier means that the alien is being thrown back, which marks the moment of
    // the collision.
    ASSERT_TRUE(RunUntil([] { return Alien().MovementSpeedMultiplier() < 0; }, 3));
    EXPECT_EQ(ArmLevels(), std::vector{3});
    EXPECT_EQ(SessionData::Instance()->PowerLevel(), power);

    RunSeconds(1.2);
    EXPECT_EQ(Alien().MovementSpeedMultiplier(), 1);
    // Far more damage than the remaining arm could absorb. The last arm is kept and one power
    // level is paid instead.
    Alien().HitArmWithBullet(500);
    EXPECT_EQ(ArmLevels(), std::vector{3});
    EXPECT_EQ(SessionData::Instance()->PowerLevel(), power - 1);
}

TEST_F(AlienTest, TransformationIsUndoneEvenForAnArmPickedTwice) {
    // Leaves two slots free for the two eights. The 5 then replaces the weakest arm, the 2 in slot
    // 3, and the 6 replaces that 5 in turn.
    std::vector<int> levels(Limbs().armControllers.size() - 2, 9);
    levels[3] = 2;
    SetArms(levels);
    for (LimbTypes level : {LimbTypes::Type8, LimbTypes::Type8, LimbTypes::Type5, LimbTypes::Type6})
        Limbs().AddArmFromTransformationGate(level);
    EXPECT_EQ(Arm(3).Level(), LimbTypes::Type6);
    // Slot 3 was changed twice, so the reset has to bring back the 2 from before the first change,
    // not the 5 from before the second.
    Limbs().ResetTransformation();
    EXPECT_EQ(ArmLevels(), levels);
}

TEST_F(AlienTest, GiftArmsCopyTheBestLimbAndLengthenTheBody) {
    SetArms({});
    // Removes the legs as well, leaving no limb to copy, so the gift falls back to level 1.
    for (Ref<LegController> leg : Limbs().legControllers) Limbs().UpdateLimb(leg->LimbId(), LimbTypes::None);
    Limbs().Add2PowerfulArms();
    EXPECT_EQ(ArmLevels(), (std::vector{1, 1}));
    EXPECT_EQ(Alien().bodyController->CurrentModelId(), 0);

    Limbs().AddArmFromGate(LimbTypes::Type4, false);
    // Now the best limb is the 4 from the gate, so two more fours join it. Five arms need the next
    // body model, where two still fitted the first.
    Limbs().Add2PowerfulArms();
    EXPECT_EQ(ArmLevels(), (std::vector{1, 1, 4, 4, 4}));
    EXPECT_EQ(Alien().bodyController->CurrentModelId(), 1);
}

TEST_F(AlienTest, ClimbsAWallAndRunsOnWithItsArmsBackHome) {
    SetArms({1, 2, 3});
    const float wallZ = PlaceWall(15).Position().z;
    ASSERT_TRUE(RunUntilState(States::Climb, 3));
    ASSERT_TRUE(RunUntil([] { return AlienPosition().y > 1.5f; }, 3));
    ASSERT_TRUE(RunUntilState(States::MainRun, 15));
    EXPECT_GT(AlienPosition().z, wallZ + 6.5f);
    RunSeconds(0.5);
    EXPECT_NEAR(AlienPosition().y, 0, 1e-3f);
    EXPECT_LT(Distance(Arm(0).target->Position(), Arm(0).sensor->Position()), 0.2f);
}

TEST_F(AlienTest, AWallMetInFlightLeavesTheSensorOn) {
    ParserUfoData tanker;
    tanker.Type = UfoType::TankerL;
    GameObject& portal = Place(tanker, 20);
    // Parked far away, so that the alien can't meet the wall before its flight has begun.
    const Ref<GameObject> wall = PlaceWall(500);
    Alien().AscendToTarget(portal.GetComponentInChildren<UfoPortal>());
    // Puts the wall right in front of the alien in mid-flight. The ascent must break off, return
    // to the normal run and leave the sensor able to sense.
    wall->SetPosition({0, 0, AlienPosition().z + 1.5f});
    Alien().playerSensor->Owner().SetParent(Alien().sideMovementRoot);
    ASSERT_TRUE(RunUntil([] { return !Alien().IsAscending(); }, 2));
    EXPECT_EQ(Alien().CurrentState(), States::MainRun);
    EXPECT_TRUE(Alien().playerSensor->CanSense());
}

TEST_F(AlienTest, ALevelCompletesOnceWhateverHappensAfterTheStop) {
    int completions = 0;
    GameManager::OnLevelComplete.Add(owner, [&] { ++completions; });
    SetArms({});
    JumpToRoadEnd();
    ASSERT_TRUE(RunUntilState(States::Finish));
    RunFrames(2);
    // Both calls come after the alien has stopped. They must neither change the state, nor set it
    // moving again, nor complete the level a second time.
    Alien().SetCurrentState(States::UfoFinish);
    Alien().SlowDown(0.5f, 0.25f);
    RunSeconds(3);
    EXPECT_EQ(Alien().CurrentState(), States::Finish);
    EXPECT_EQ(Alien().MovementSpeedMultiplier(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(AlienTest, AStrongAlienBreaksThroughToTheUfo) {
    SetArms(std::vector(16, 9));
    JumpToRoadEnd();
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() == GameStates::LevelCompleted; }, 60));
    EXPECT_EQ(Alien().CurrentState(), States::UfoFinish);
    EXPECT_GT(BodyPosition().y, 2);
}

TEST_F(AlienTest, SplashesAreThinnedAndRecoverAfterAReload) {
    // Makes all requests within one frame and returns how many particles they added.
    const auto splash = [&](int requests) {
        const int before = HitEffect::Instance()->wallSplashEffect->ParticleCount();
        for (int i = 0; i < requests; ++i) HitEffect::SplashAt(AlienPosition(), true);
        RunFrames();
        return HitEffect::Instance()->wallSplashEffect->ParticleCount() - before;
    };
    SetArms({});
    RunSeconds(2);
    const int oneSplash = splash(10);
    EXPECT_GT(oneSplash, 0);
    // The ten requests above have started the cooldown, so one more right after them adds nothing.
    EXPECT_EQ(splash(1), 0);

    // Keeps the cooldown running until the reload kills its wait.
    const Ref<HitEffect> old = HitEffect::Instance();
    GameManager::ReloadLevel();
    // Asks for a splash on every poll while the old effect lives, and stops once it has been
    // destroyed.
    ASSERT_TRUE(RunUntil([&] { return old ? (HitEffect::SplashAt({}, true), false) : true; }));
    ASSERT_TRUE(RunUntil([] { return GameManager::CurrentState() == GameStates::MainMenu; }));
    // A cooldown carried over from the old effect would swallow this request. The equal count also
    // shows that ten requests in one frame made a single splash.
    EXPECT_EQ(splash(1), oneSplash);
}

TEST_F(AlienTest, TheMiniAlienKeepsUpAndCatchesHumansByItself) {
    SetArms({});
    Alien().SpawnMiniAlien();
    RunSeconds(1);
    const Ref<MiniPlayer> mini = FindComponent<MiniPlayer>();
    EXPECT_LT(Distance(mini->Owner().Position(), AlienPosition()), 3);

    const std::vector<Ref<Human>> humans = PlaceHumans(3, 20, mini->Owner().Position().x);
    for (Ref<Human> human : humans) human->HitHuman(human->MaxHealth());
    Ref<Human> held;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Remembers the human as soon as an arm holds one, since the arm's own reference may
            // be empty by the time of the last check.
            for (Ref<MiniArmController> arm : mini->legManager->armControllers)
                if (arm->HeldHuman()) held = arm->HeldHuman();
            return held;
        },
        6));
    EXPECT_TRUE(RunUntil([&] { return !held || !held->Owner().IsActiveInHierarchy(); }, 1));
}

TEST_F(AlienTest, TheMiniAlienPicksUpAPileThatTheAlienPassesBy) {
    SetArms({});
    Alien().SpawnMiniAlien();
    RunSeconds(1);
    const Ref<MiniPlayer> mini = FindComponent<MiniPlayer>();
    // Lies in the mini alien's lane rather than the alien's, so that the pickup is the mini
    // alien's doing.
    const Ref<MoneyPile> pile = Place(ParserMoneyData{}, 15, mini->Owner().Position().x).GetComponent<MoneyPile>();
    const double money = CurrencyManager::GetAmount(CurrencyType::Money);
    ASSERT_TRUE(RunUntil([&] { return !pile; }, 5));
    EXPECT_GT(CurrencyManager::GetAmount(CurrencyType::Money), money);
}

}  // namespace
