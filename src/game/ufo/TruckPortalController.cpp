/*
 * Swaps a whole truck for its burst parts and swings these open around the place where the alien
 * hit. PlayHitAnim turns the alien's x into a lane index, Animate swaps the parts and throws the
 * top tires, and SetPivot shares the slices between two hinges.
 */
#include "game/ufo/TruckPortalController.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr float LeftLaneEdge = -1.5f;
constexpr float RightLaneEdge = 1.03f;
constexpr float OpenAngle = 62;
constexpr float SlideBack = 3;
constexpr float TireForce = 1000;

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (Ref<GameObject> object : objects) object->SetActive(active);
}

void SwingOpen(Ref<GameObject> hinge, float yaw) {
    tween::LocalRotate(hinge, vec::Up * yaw, TruckPortalController::pivotMoveDuration).SetEase(Ease::OutQuart);
    tween::LocalMoveZ(hinge, SlideBack, TruckPortalController::pivotMoveDuration).SetRelative().SetEase(Ease::OutQuart);
}

}  // namespace

void TruckPortalController::Start() { SetAllActive(destroyParts, false); }

void TruckPortalController::PlayHitAnim() {
    const float x = Player::Instance()->sideMovementRoot->Position().x;
    GameObject& burst = hitParticle->Owner();
    burst.Translate(vec::Right * (x - burst.Position().x));
    // Indices run from right to left: an x of -2 gives 2, 1.2 gives 0, and 0 or either exact edge
    // gives 1.
    Animate(x < LeftLaneEdge ? 2 : x > RightLaneEdge ? 0 : 1);
}

void TruckPortalController::Animate(int pivotIndex) {
    FeedbackManager::PlayHitUfo();
    hitParticle->Play();
    SetAllActive(mainTruckParts, false);
    SetAllActive(destroyParts, true);
    for (Ref<GameObject> tire : topTires) ThrowTire(*tire);
    SetAllActive(bottomTires, false);
    // This chooses the hinges that the next two calls swing, so it must come first.
    SetPivot(pivotIndex);
    SwingOpen(currentRightPivot, OpenAngle);
    SwingOpen(currentLeftPivot, -OpenAngle);
}

void TruckPortalController::ThrowTire(GameObject& tire) {
    tire.SetParent(Owner());
    tire.GetOrAdd<BoxCollider>().size = tire.GetComponent<MeshRenderer>()->mesh->LocalBounds().Size();
    Rigidbody& body = tire.GetOrAdd<Rigidbody>();
    // A kinematic body ignores forces, so this precedes the push.
    body.SetKinematic(false);
    body.AddForce(vec::Forward * TireForce);
}

void TruckPortalController::SetPivot(int pivotIndex) {
    currentLeftPivot = leftPivots.at(size_t(pivotIndex));
    currentRightPivot = rightPivots.at(size_t(pivotIndex));
    // With four slices and index 1, slices 0 and 1 follow the right hinge, 2 and 3 the left.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->SetParent(int(i) <= pivotIndex ? currentRightPivot : currentLeftPivot);
}
