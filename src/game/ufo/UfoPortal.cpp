/*
 * Runs the two UFOs of a portal through a flight, or sends them off when the obstacle is hit.
 * VacuumStart tilts the first UFO as the alien rises, Arrived sends the trail across and tilts the
 * second, and Landed plays the last effect. Events tell the section about a lift or a hit.
 */
#include "game/ufo/UfoPortal.h"

#include "game/obstacles/Obstacle.h"
#include "game/road/AdaptiveLevelItem.h"
#include "game/ufo/TruckPortalController.h"
#include "game/ufo/UfoBonus.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr Vec3 LevelAngles{0, -20, 0};
constexpr Vec3 TiltedAngles{20, -20, 0};
constexpr float TiltHoldSeconds = 0.1f;
/// A UFO starts to tilt when this much of the alien's move is over.
constexpr float TiltAfter = 0.8f;
constexpr float LandingRadius = 7.5f;
constexpr float FleeHeight = 10;

}  // namespace

// Needs a section, so SetUfoType must have supplied one or the field must be filled.
Vec2 UfoPortal::XRange() const { return ufoBonus->XRange(); }

void UfoPortal::SetUfoType(::PortalType type, Ref<UfoBonus> section) {
    portalType = type;
    ufoBonus = section;
}

void UfoPortal::SetEndPosX(float xPos) { endPos->Translate(vec::Right * (xPos - endPos->Position().x)); }

void UfoPortal::CloseEndPos() { endPos->SetActive(false); }

void UfoPortal::CloseLevelElements() {
    for (Ref<Collider> collider : physics::OverlapSphere(endPos->Position(), LandingRadius)) {
        // A collider that carries the level item itself is left alone; only items found through
        // the attached body of another object are switched off.
        if (collider->GetComponent<AdaptiveLevelItem>()) continue;
        const Ref<Rigidbody> body = collider->AttachedRigidbody();
        if (body && body->GetComponent<AdaptiveLevelItem>()) body->Owner().SetActive(false);
    }
}

void UfoPortal::Start() {
    if (obstacle) obstacle->OnHitEvent.Add(this, &UfoPortal::OnHit);
}

void UfoPortal::OnHit() {
    // Unsubscribing first lets a portal react to one hit only.
    obstacle->OnHitEvent.Remove(this);
    OnHitEvent.Raise();
    if (suprise) truckController->PlayHitAnim();
    ascendingParticle->Owner().SetActive(false);
    descendingParticle->Owner().SetActive(false);
    for (Ref<GameObject> ufo : {firstUfo, secondUfo}) tween::MoveY(ufo, FleeHeight, 1).SetRelative();
}

void UfoPortal::VacuumStart(float liftTime) {
    OnVacuumStartEvent.Raise();
    // Stored before the routine starts, because Vacuum takes its timing from this field.
    ascendTime = liftTime;
    StartRoutine(Vacuum());
}

Routine UfoPortal::Vacuum() {
    FeedbackManager::PlayUfoSoundIn();
    vacuumParticle->Play();
    // For a lift of 0.25 seconds the UFO waits 0.2 and tilts for 0.05, so the tilt ends with the
    // lift; the hold and the return come after.
    const float turnSeconds = ascendTime * (1 - TiltAfter);
    co_await Seconds(ascendTime * TiltAfter);
    co_await tween::LocalRotate(firstUfo, TiltedAngles, turnSeconds);
    co_await Seconds(TiltHoldSeconds);
    co_await tween::LocalRotate(firstUfo, LevelAngles, turnSeconds);
}

void UfoPortal::Arrived(float moveTime) {
    FeedbackManager::PlayUfoSoundOut();
    trailParticle->Play();
    tween::Move(trailParticle->Owner(), secondUfo->Position(), moveTime).OnComplete(this, [this] { trailParticle->Stop(); });
    StartRoutine(Deliver(moveTime));
}

Routine UfoPortal::Deliver(float moveTime) {
    // For a move of 1 second the tilt starts at 0.8 and is done at 0.95.
    co_await tween::LocalRotate(secondUfo, TiltedAngles, 0.15f).SetDelay(moveTime * TiltAfter);
    tween::LocalRotate(secondUfo, LevelAngles, 0.15f).SetDelay(TiltHoldSeconds);
}

void UfoPortal::Landed() { landingParticle->Play(); }
