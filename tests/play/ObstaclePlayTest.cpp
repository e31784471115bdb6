/*
 * Runs the real game on small road sheets and checks what hazards, pads, walls and barricades do
 * to the alien's power, arms, speed and footing. A test calls Play with its rows, looks up the
 * components that the rows brought in, then lets the alien run with RunPast, RunUntil or Await
 * before it reads the result. Play starts a new game, so lookups come after it. The alien runs
 * forward past the objects, so they have to be visited in road order.
 */
#include "game/boosters/Booster.h"
#include "game/endroad/MoneyPile.h"
#include "game/flow/SessionData.h"
#include "game/obstacles/Barricade.h"
#include "game/obstacles/ClimbWall.h"
#include "game/obstacles/InOutObstacle.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/ObstacleRoadBlock.h"
#include "game/obstacles/SawObstacle.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Text.h"
#include "platform/tween/Tween.h"
#include "play/RoadTest.h"
#include "ui/texts/TextInfo.h"

namespace {

using ObstaclePlayTest = RoadTest;

TEST_F(ObstaclePlayTest, EachObstacleCostsPowerOnceInItsLaneAndNothingInAnother) {
    std::string sheet;
    int time = 1;
    for (const char* kind : {"Barrier", "SawH", "SawV", "Cone", "Inout1", "Inout2", "Pod", "Spike3", "Spike6", "Spike9"}) {
        // The pairs stand at times 3, 5 and so on up to 21 for the tenth kind, which puts the
        // level end at 23.
        time += 2;
        sheet += fmt::format("{0}, L, OBS, {1}\n{0}, R, OBS, {1}\n", time, kind);
    }
    Play(sheet, time + 2);
    // A pod that breaks before contact does no harm, so its health is set far too high for the
    // arms to finish it.
    for (Ref<ObstacleRoadBlock> pod : FindComponents<ObstacleRoadBlock>()) pod->SetHealth(1e5f);
    SteerTo(3);

    for (Ref<Obstacle> obstacle : FindComponents<Obstacle>()) {
        GameObject& object = obstacle->Owner();
        // The left copies have a negative x. The alien keeps to x = 3, so they are checked only in
        // the last loop, as the ones that must stay untouched.
        if (object.Position().x < 0) continue;
        // Whether pins are up as the alien comes is chance, so here they stand still.
        if (Ref<InOutObstacle> pins = object.GetComponent<InOutObstacle>()) {
            // Pins are up at y = 0 and sunk at y = -1.5.
            ASSERT_TRUE(RunUntil([&] { return pins->obstacles[0]->Position().y == 0; }, 3));
            pins->StopAllRoutines();
        }
        // Power is read again before each obstacle. Were one already passed by now, its loss would
        // be in this value and the check below would fail.
        const float power = SessionData::Instance()->PowerLevel();
        RunPast(object);
        EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), power - 1) << object.Name();
    }
    for (Ref<Obstacle> obstacle : FindComponents<Obstacle>())
        EXPECT_EQ(obstacle->IsDisabled(), obstacle->Owner().Position().x > 0);
}

TEST_F(ObstaclePlayTest, WithTwoArmsTheWeakerTakesTheBlow) {
    Play("3, M, OBS, Cone");
    Alien().LimbManager()->AddArmFromGate(LimbTypes::Type3, false);
    RunPast(FindComponent<Obstacle>()->Owner());
    // ArmLevels lists active arms only, so a lone 3 means that the starting arm is gone and the
    // gate's arm kept its level.
    EXPECT_EQ(ArmLevels(), std::vector{3});
    EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), 1);
}

TEST_F(ObstaclePlayTest, SunkPinsDoNoHarm) {
    Play("5, M, OBS, Inout1");
    const Ref<InOutObstacle> pins = FindComponent<InOutObstacle>();
    ASSERT_TRUE(RunUntil([&] { return pins->obstacles[0]->Position().y == -1.5f; }, 3));
    pins->StopAllRoutines();
    // Stopping the routines prevents further moves, and killing the tweens ends a move that is
    // already under way. Either could lift a pin again before the alien gets there.
    for (Ref<GameObject> pin : pins->obstacles) tween::Kill(pin);
    RunPast(pins->Owner());
    EXPECT_FALSE(pins->GetComponent<Obstacle>()->IsDisabled());
}

TEST_F(ObstaclePlayTest, ASawIsHeardOnlyNearby) {
    Play("8, L, OBS, SawV", 18);
    const Ref<SawObstacle> saw = FindComponent<SawObstacle>();
    SteerTo(3);
    EXPECT_FALSE(saw->sawAudioSource->IsPlaying());
    RunPast(saw->Owner());
    EXPECT_TRUE(saw->sawAudioSource->IsPlaying());
    // The saw is silent from the start of the run, sounds when the alien is 4 past it, and must be
    // silent again at 67 past. The sheet's length of 18 leaves road enough for that.
    RunPast(saw->Owner(), 67);
    EXPECT_FALSE(saw->sawAudioSource->IsPlaying());
}

TEST_F(ObstaclePlayTest, ABrokenPodDropsItsMoneyAndDoesNoHarm) {
    Play("4, M, OBS, Pod");
    const Ref<ObstacleRoadBlock> pod = FindComponent<ObstacleRoadBlock>();
    const float money = pod->moneyBlock->value;
    // With 1 health left the pod breaks before the alien reaches it. Its obstacle then stays
    // enabled, the sign that it never struck.
    pod->SetHealth(1);
    RunPast(pod->Owner());
    EXPECT_TRUE(pod->IsDestroyed());
    EXPECT_FALSE(pod->obstacle->IsDisabled());
    EXPECT_FLOAT_EQ(SessionData::Instance()->CollectedMoneyInLevel, money);
}

TEST_F(ObstaclePlayTest, PadsChangeTheSpeedOnlyWhileTheAlienIsOnThem) {
    Play("3, M, BST, Fast\n5, M, BST, Slow\n7, M, BST, Slime");
    const auto pads = FindComponents<Booster>();
    ASSERT_EQ(pads.size(), 3u);
    for (Ref<Booster> pad : pads) {
        // At 4 past its origin the alien is still on the pad. At 14 past it has left this pad and
        // not yet reached the next, so the multiplier must be back at 1.
        RunPast(pad->Owner(), 4);
        EXPECT_FLOAT_EQ(Alien().MovementSpeedMultiplier(), pad->SpeedMultiplier());
        EXPECT_EQ(pad->SpeedMultiplier() > 1, pad == pads[0]);
        RunPast(pad->Owner(), 14);
        EXPECT_FLOAT_EQ(Alien().MovementSpeedMultiplier(), 1);
    }
}

TEST_F(ObstaclePlayTest, LeavingSlimeHidesItsOwnTextAndNoOther) {
    Play("5, M, BST, Slime");
    Await("the slime", [] { return Alien().MovementSpeedMultiplier() < 1; });
    const Ref<TextInfo> slimeText = FindComponent<TextInfo>();
    ASSERT_TRUE(slimeText);
    EXPECT_EQ(slimeText->text->GetText(), "Slowed down!!");

    // Its text goes back early, and the next text borrows the same object.
    TextInfo& pooled = *slimeText;
    slimeText->Deactivate();
    const Ref<TextInfo> other = TextInfo::InfoAt(AlienPosition(), "Other", nullptr, {}, 1, 10);
    // Proves that the pool handed out the same object. With a different one, the last check would
    // pass even if the slime hid a text it no longer owned.
    ASSERT_EQ(other.Get(), &pooled);
    Await("the end of the slime", [] { return Alien().MovementSpeedMultiplier() == 1; });
    EXPECT_TRUE(other && other->IsActive());
}

TEST_F(ObstaclePlayTest, AWallThatGoesMidClimbLeavesNoSurface) {
    Play("3, M, WALL");
    const Ref<ClimbWall> wall = FindComponent<ClimbWall>()->Wall();
    ASSERT_TRUE(RunUntil([&] { return Alien().CurrentSurface() == &wall->FrontSurface; }));
    RunSeconds(0.3);
    // The wall goes 0.3 seconds after the alien took to its front, so the climb is cut off while
    // the surface is in use.
    DestroyNow(wall->Owner());
    RunSeconds(2);
    EXPECT_FALSE(Alien().CurrentSurface());
    TakeError("Used an empty reference to ClimbWall");
}

TEST_F(ObstaclePlayTest, EachWallIsClimbedAndLeft) {
    Play("3, M, WALL\n6, M, WALL, Short\n9, L, WALL, Wide");
    int walls = 0;
    for (Ref<ClimbWall> wall : FindComponents<ClimbWall>()) {
        // A wall can hold several ClimbWall components, and Wall() leads from each to the main
        // one. Counting just those that lead to themselves gives one per row, three in all.
        if (wall->Wall() != wall) continue;
        ++walls;
        ASSERT_TRUE(RunUntil([&] { return Alien().CurrentSurface() == &wall->TopSurface; })) << wall->Owner().Name();
        // The top lies as high as the model's y scale, so that is the height the alien must stand
        // at.
        EXPECT_NEAR(AlienPosition().y, wall->model->LocalScale().y, 0.01f);
        EXPECT_FLOAT_EQ(wall->FrontSurface.MinPoint.z, wall->Owner().Position().z);
        RunPast(wall->Owner(), 14);
        EXPECT_EQ(Alien().CurrentState(), Player::States::MainRun);
        EXPECT_NEAR(AlienPosition().y, 0, 0.01f);
    }
    EXPECT_EQ(walls, 3);
}

TEST_F(ObstaclePlayTest, EachBarricadeLosesItsPartsInOrderAndHurtsWhileItStands) {
    Play("8, L, BAR1, N, 1-1\n8, M, BAR2, N, 1-1\n8, R, BAR3, N, 1-1\n3, M, BAR3, N, 1-1");
    const auto barricades = FindComponents<Barricade>();
    ASSERT_EQ(barricades.size(), 4u);
    // The first three rows share time 8. The fourth row stands nearer, at time 3, and is kept for
    // the contact check at the end.
    for (Ref<Barricade> barricade : std::span(barricades).first(3)) {
        const auto& order = barricade->partFlyOrder;
        // The hit is worth 2.5 shares of health, with one share more than there are parts. With 4
        // parts and 100 health it is 100 * 2.5 / 5 = 50, which lies between the loss of the second
        // part and the third.
        barricade->OnHit(barricade->CurrentHealth() * 2.5f / float(order.size() + 1));
        EXPECT_TRUE(order[0]->IsFlown() && order[1]->IsFlown());
        EXPECT_FALSE(order[2]->IsFlown());
        barricade->OnHit(1e5f);
        EXPECT_FALSE(barricade->Owner().IsActiveSelf());
        // Children of an inactive object are inactive in the hierarchy, so parts that are still
        // active must have been moved out of the barricade.
        for (Ref<BarricadePart> part : barricade->barricadeParts)
            EXPECT_TRUE(part->IsFlown() && part->Owner().IsActiveInHierarchy());
    }
    // Negative damage adds health, so the arms can't clear this barricade before the alien runs
    // into it.
    barricades[3]->OnHit(-1e5f);
    RunPast(barricades[3]->Owner());
    EXPECT_FLOAT_EQ(SessionData::Instance()->PowerLevel(), 0);
}

}  // namespace
