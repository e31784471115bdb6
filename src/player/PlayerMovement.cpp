/*
 * Moves the alien along the road, sideways, over climbable walls and through portals. Running
 * moves the owner, steering moves sideMovementRoot, and climbs and flights also turn, lift or
 * shrink ascendRoot, so these motions stay separate. The knock-back tween and the boosters share
 * movementSpeedMultiplier, which scales the forward motion. Flags hand over control: isAscending
 * stops running and steering during a flight, while canMoveSideways and canRotate stop steering
 * and tilting during a climb. Climbs and flights are routines whose steps wait for one another.
 */
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/wait/Wait.h"
#include "game/boosters/Booster.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameSettings.h"
#include "game/obstacles/ClimbWall.h"
#include "game/road/RoadPartHandler.h"
#include "game/ufo/UfoPortal.h"
#include "platform/core/Time.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/Projector.h"
#include "player/LimbManager.h"
#include "player/Player.h"
#include "player/RangeIndicator.h"
#include "progression/tutorial/TutorialUIManager.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/texts/TextInfo.h"

namespace {

/// Units a second.
constexpr float CenteringSpeed = 8;
// Also the lowest speed of the leap off a wall.
constexpr float ClimbSpeed = 2;

constexpr float SideWallSeconds = 0.5f;
constexpr float WallMountSeconds = 0.2f;
// Measured from the far edge of the wall's top to the landing place.
constexpr float WallLeapDistance = 6.5f;
constexpr float AscendSeconds = 0.25f;
constexpr float FlightSeconds = 0.5f;
// The alien shrinks to a tenth of its size for the flight.
constexpr float FlightScale = 0.1f;

const GameSettings& Settings() { return SettingsManager::GameSettings(); }

}  // namespace

// Forward

float Player::MovementSpeed() const {
    // On the end road the limbs no longer affect the pace.
    const bool onEndRoad = currentState == States::EndRun || currentState == States::Finish;
    return Settings().CharacterMovementSpeed * (onEndRoad ? 1 : limbManager->MoveSpeedMultiplier());
}

void Player::MoveForward() {
    // In a flight the tweens place the owner, and a step added here would disturb them.
    if (!isAscending) Owner().Translate(CurrentVelocity() * (Time::Delta() * movementSpeedMultiplier));
}

Tween Player::TweenSpeedMultiplier(float from, float to, float duration) {
    // Two running tweens would both write the multiplier. The start value is set directly as well,
    // so that it holds even before the tween's first step.
    speedTween.Kill();
    movementSpeedMultiplier = from;
    return speedTween = tween::Value(this, from, to, duration, [this](float value) { movementSpeedMultiplier = value; });
}

// Knocks the alien back: the multiplier jumps to -1, so it moves backwards until the tween has
// passed 0, then forwards again up to 1. The camera shakes even after the finish.
void Player::SlowDown(float slowDownDuration, float cameraShakeDuration) {
    // A late bullet must not set a finished alien running again.
    if (!HasFinished()) TweenSpeedMultiplier(-1, 1, slowDownDuration);
    CameraManager::Instance()->Shake(cameraShakeDuration, ShakeStrength);
}

void Player::SpeedDownWithSlimeEffect(Ref<Booster> booster) {
    // Kept so that LeaveBooster can take the text down again.
    slimeTextInfo = ShowTextInfo("Slowed down!!", 5, slowDownColor);
    FeedbackManager::PlaySlimeWalk();
    AddBooster(booster);
}

void Player::AddBooster(Ref<Booster> booster) {
    currentActiveBoosters.push_back(booster);
    RecomputeSpeedMultiplier();
}

void Player::LeaveBooster(Ref<Booster> booster) {
    if (!booster) return;
    if (booster->BoosterTypes == Booster::BoosterType::Slime) {
        FeedbackManager::StopSlimeWalk();
        // The exchange empties the field, so leaving a second slime does not deactivate the same
        // text again.
        if (const Ref<TextInfo> text = std::exchange(slimeTextInfo, nullptr)) text->Deactivate();
        limbManager->PlaySlimeParticle();
        TutorialUIManager::HideText();
    }
    // Drops boosters that no longer exist too, and every entry of this one if it was added more
    // than once.
    std::erase_if(currentActiveBoosters, [&](Booster* active) { return !active || active == booster; });
    RecomputeSpeedMultiplier();
}

// Starts again from 1 instead of dividing a booster out, so no error builds up and a factor of 0
// does no harm. Each type counts once, with the first in the list deciding: two slimes of 0.5 give
// 0.5, not 0.25.
void Player::RecomputeSpeedMultiplier() {
    if (HasFinished()) return;
    movementSpeedMultiplier = 1;
    std::set<Booster::BoosterType> counted;
    for (Booster* booster : currentActiveBoosters)
        if (booster && counted.insert(booster->BoosterTypes).second) movementSpeedMultiplier *= booster->speedMultiplier;
}

// Sideways

void Player::MoveSideways() {
    if (isAscending || !canMoveSideways) return;
    // Without a touch the target stays put, but SteerTo still runs, so the body goes on easing
    // towards it and the tilt fades.
    float target = targetXPosition;
    if (InputManager::ScreenTouching())
        target = WithinLimits(target + InputManager::DragDeltaCm().x * Settings().CharacterSideMovementSensitivity);
    // In real time, so that steering keeps its pace in slow motion.
    SteerTo(target, Time::UnscaledDelta());
}

// Moves the target, not the body, by at most CenteringSpeed a second; the body then eases after it
// as in normal steering.
void Player::MoveToCenter(float centerX) {
    SteerTo(WithinLimits(MoveTowards(targetXPosition, centerX, CenteringSpeed * Time::Delta())), Time::Delta());
}

// The body covers a share of the remaining distance each frame. The tilt gets the movement of the
// target, not of the body, so it starts to fade as soon as the target rests, even while the body
// is still catching up.
void Player::SteerTo(float newTarget, float seconds) {
    const float oldTarget = std::exchange(targetXPosition, newTarget);
    ChangeLocalX(sideMovementRoot,
                 Lerp(sideMovementRoot->LocalPosition().x, newTarget, seconds * Settings().CharacterSideMovementSpeed));
    HandleRotation(newTarget - oldTarget);
}

void Player::HandleRotation(float xDiff) {
    if (!canRotate) {
        // Straightens the body at once, where the tilt would take several frames.
        rotateRoot->SetLocalRotation(NoRotation);
        return;
    }
    tilt.Turn(*rotateRoot, xDiff);
}

// Keeps half a body's width from each edge, since the limits apply to the centre: edges at -3 and
// 3 with a width of 1 give limits of -2.5 and 2.5.
void Player::SetLimits(float leftEdge, float rightEdge) {
    // The saved limits too, or a side wall met just before would bring the old ones back.
    leftLimit = lastLeftLimit = leftEdge + CharacterWidth / 2;
    rightLimit = lastRightLimit = rightEdge - CharacterWidth / 2;
}

void Player::UseRoadLimits() {
    SetLimits(currentRoadPart->LeftLimit()->LocalPosition().x, currentRoadPart->RightLimit()->LocalPosition().x);
}

// A rate of 0 gives the x of the pair and 1 gives the y.
void Player::SetScaleRate(float rate) {
    tween::Scale(Owner(), Lerp(mergeAreaScaleFactorMinMax.x, mergeAreaScaleFactorMinMax.y, rate), 0.2f);
}

// Walls

const Surface* Player::CurrentSurface() const {
    // Null while the alien is on no wall; the climb routine sets and clears it.
    const ClimbWall* wall = currentSurface.wall;
    if (!wall) return nullptr;
    return currentSurface.isTop ? &wall->TopSurface : &wall->FrontSurface;
}

// Goes by the sensed wall, so it is there before the climb has reached the top.
const Surface* Player::GetTopSurface() const { return sensorData.Wall ? &sensorData.Wall->TopSurface : nullptr; }

void Player::OnClimbWallDetected(const PlayerSensor::Data& data) {
    if (data.Direction != PlayerSensor::Direction::Forward) return NarrowLimits(data);

    const float x = sideMovementRoot->Position().x;
    // The alien climbs only if its centre is within the width of the wall's front. The sensor went
    // off before this report, so a refusal must switch it on again or no later wall would be
    // noticed.
    if (isAscending || x < data.Wall->FrontSurface.MinPoint.x || x > data.Wall->FrontSurface.MaxPoint.x) {
        playerSensor->StartSensor();
        return;
    }
    // Stored before the state changes, because the climb routine takes its wall from here.
    sensorData = data;
    SetCurrentState(States::Climb);
}

void Player::NarrowLimits(const PlayerSensor::Data& sideWall) {
    // A second report during the wait is ignored; otherwise the narrowed limits would be saved as
    // the ones to restore.
    if (std::exchange(isSideMovementLimiting, true)) return;
    lastLeftLimit = leftLimit;
    lastRightLimit = rightLimit;
    // A wall on the right blocks with its left face, and the other way round.
    if (sideWall.Direction == PlayerSensor::Direction::Right) {
        rightLimit = sideWall.Wall->LeftSurface.MinPoint.x;
    } else {
        leftLimit = sideWall.Wall->RightSurface.MinPoint.x;
    }
    // If the wall is still beside the alien afterwards, the next report narrows the limits again.
    Wait::JustWait(this, SideWallSeconds).OnComplete([this] {
        leftLimit = lastLeftLimit;
        rightLimit = lastRightLimit;
        isSideMovementLimiting = false;
    });
}

void Player::ClimbStart() {
    canMoveSideways = canRotate = false;
    // With canRotate already off, this takes the tilt away at once.
    HandleRotation(0);
    // First, since it names the surface that the limbs go for.
    StartRoutine(ClimbStartRoutine());
    limbManager->SetClimbing(true);
}

void Player::ClimbEnd() {
    // The forward report that led to the climb had switched it off.
    playerSensor->StartSensor();
    canMoveSideways = canRotate = true;
    limbManager->SetClimbing(false);
}

// Goes up the front, across the top and down in a leap. Tweens without co_await run beside the
// awaited one, which sets the length of the step.
Routine Player::ClimbStartRoutine() {
    const Ref<ClimbWall> wall = sensorData.Wall;
    currentSurface = {wall, false};
    tween::LocalRotate(ascendRoot, Vec3(-90, 0, 0), WallMountSeconds);
    tween::MoveZ(Owner(), 2, WallMountSeconds).SetRelative();
    co_await tween::MoveY(Owner(), 1.5f, WallMountSeconds);

    FeedbackManager::PlayWallClimb();
    // The duration follows from the distance: from a height of 1.5 to 7.5 at 2 units a second
    // takes 3 seconds.
    co_await tween::MoveY(Owner(), wall->FrontSurface.MaxPoint.y, ClimbSpeed).SetSpeedBased();

    // From here on CurrentSurface gives the top instead of the front.
    currentSurface.isTop = true;
    tween::LocalRotate(ascendRoot, vec::Zero, WallMountSeconds);
    // First onto the near edge, while the body swings upright, then across to the far edge.
    co_await tween::MoveZ(Owner(), wall->TopSurface.MinPoint.z, ClimbSpeed).SetSpeedBased();
    co_await tween::MoveZ(Owner(), wall->TopSurface.MaxPoint.z, ClimbSpeed).SetSpeedBased();

    currentSurface = {};
    FeedbackManager::StopWallClimb();
    tween::LocalRotate(ascendRoot, Vec3(30, 0, 0), 0.1f);
    // A knock-back may have the multiplier at or below zero just now, and the leap would never end.
    const float leapSpeed = std::max(MovementSpeed() * movementSpeedMultiplier * 1.5f, ClimbSpeed);
    // InBack starts by overshooting the other way, so the alien hops up a little before it drops.
    tween::MoveY(Owner(), 0, leapSpeed).SetSpeedBased().SetEase(Ease::InBack);
    co_await tween::MoveZ(Owner(), wall->TopSurface.MaxPoint.z + WallLeapDistance, leapSpeed).SetSpeedBased();

    FeedbackManager::PlayWallLanding();
    tween::LocalRotate(ascendRoot, vec::Zero, WallMountSeconds).SetEase(Ease::InOutSine);
    SetCurrentState(States::MainRun);
}

// Flights

void Player::AscendToTarget(Ref<UfoPortal> ufo) { StartRoutine(AscendRoutine(ufo)); }

// Returns the lift alone; the shrinking takes equally long, so waiting for the lift covers both.
Tween Player::LiftOff(float height) {
    isAscending = true;
    limbManager->OnPortalStart();
    tween::Scale(ascendRoot, FlightScale, AscendSeconds);
    return tween::LocalMoveY(ascendRoot, height, AscendSeconds).SetEase(Ease::InOutSine);
}

Routine Player::AscendRoutine(Ref<UfoPortal> ufo) {
    // A way out restores the road's limits, a way in sets those of the portal's range. The bonus
    // flag goes on before the lift but off only after the landing.
    if (ufo->portalType == PortalType::Out) {
        UseRoadLimits();
        limbManager->ResetTransformation();
    } else if (ufo->portalType == PortalType::In) {
        isInUfoBonus = true;
        SetLimits(ufo->XRange().x, ufo->XRange().y);
    }
    const Tween lift = LiftOff(ufo->startPos->Position().y);
    ufo->VacuumStart(AscendSeconds);
    co_await lift;

    ufo->Arrived(FlightSeconds);
    const Vec3 landing = ufo->endPos->Position();
    // Steering is off during the flight. Without the new target, the alien would slide back to its
    // old place once steering resumes.
    targetXPosition = landing.x;
    tween::MoveZ(Owner(), landing.z, FlightSeconds).SetEase(Ease::Linear);
    // Owner and side root share the flight, one in z and the other in x; equal times and linear
    // easing make the path straight.
    co_await tween::MoveX(sideMovementRoot, landing.x, FlightSeconds).SetEase(Ease::Linear);

    ufo->Transferred();
    // Shadow and range ring need the new ground height before the alien comes down on it.
    shadow->groundY = rangeIndicator->projector->groundY = landing.y;
    tween::Scale(ascendRoot, 1.f, AscendSeconds);
    co_await tween::MoveY(ascendRoot, landing.y, AscendSeconds).SetEase(Ease::InOutSine);

    if (ufo->portalType == PortalType::Out) isInUfoBonus = false;
    limbManager->OnPortalEnd();
    // Running and steering resume only now, when the body is down and full size again.
    isAscending = false;
    ufo->Landed();
}
