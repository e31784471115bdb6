/*
 * Before the run, Stretch chooses a model, its scale and the anchor that Update eases the body
 * towards, while touches on the body give feedback. StartRun sets the final scale and anchor,
 * removes the touch collider and starts the bobbing. From then on the scale is locked, and Update
 * passes the bobbing height on to the limbs.
 */
#include "player/body/BodyController.h"

#include "framework/extensions/TarvoTimeExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/input/InputManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/Player.h"
#include "player/body/BodyModel.h"
#include "services/feedback/FeedbackManager.h"

void BodyController::Update() {
    // Empty until the first Stretch or StartRun.
    if (bodyRootTarget)
        visualRoot->SetPosition(Lerp(visualRoot->Position(), bodyRootTarget->Position(), Time::Delta() * (runStarted ? 5 : 20)));
    if (runStarted) {
        ChangeLocalY(limbsParent, bodyVisual->LocalPosition().y);
    } else if (IsTouched()) {
        OnTouchBody();
    }
}

bool BodyController::IsTouched() const {
    if (!InputManager::ScreenTouchDown()) return false;
    const Ray ray = Camera::Main()->ScreenPointToRay(InputManager::TouchPos());
    // Looks through all hits, so an object in front of the body does not hide it from the touch.
    return std::ranges::any_of(physics::SphereCastAll(ray.origin, 0.05f, ray.direction),
                               [](const CastHit& hit) { return hit.collider->Owner().HasTag("Body"); });
}

void BodyController::OnTouchBody() { FeedbackManager::PlayBodyTouch(); }

void BodyController::Stretch(int bodyStretchLevel) {
    bodyRootTarget = bodyRootPositions.at(size_t(bodyStretchLevel));
    // Must come before ChangeScale, which fits the collider to the model chosen here.
    UpdateVisual(bodyStretchLevel);
    ChangeScale(scaleValues.at(size_t(bodyStretchLevel)), false, false);
    const float longest = float(scaleValues.size() - 1);
    // The longer the body, the smaller the rate: with five levels, level 0 gives 1, level 1 gives
    // 0.75 and level 4 gives 0. A single level gives 0 and avoids a division by zero.
    Player::Instance()->SetScaleRate(longest > 0 ? 1 - float(bodyStretchLevel) / longest : 0);
}

void BodyController::UpdateVisual(int bodyStretchLevel) {
    currentModelId = bodyStretchLevel;
    body::ShowOnly(models, bodyStretchLevel);
}

void BodyController::ChangeScale(float scale, bool isInstant, bool isFromStart) {
    if (runStarted) return;
    for (Ref<BodyModel> model : models) model->ChangeScale(scale, isInstant);
    collTransform->SetPosition(models.at(size_t(currentModelId))->StartPos()->Position());
    // Only the depth changes; width and height stay.
    collTransform->SetLocalScale({Vec2(collTransform->LocalScale()), colliderScaleValues.at(size_t(currentModelId))});
    // Silent for instant changes, for the start of the run and when the scale stays practically
    // the same.
    if (!isInstant && !isFromStart && std::abs(scale - currentScale) > 0.01f) FeedbackManager::PlayStrechBody();
    currentScale = scale;
}

void BodyController::StartRun() {
    // Has to happen before runStarted is set, since ChangeScale does nothing after that.
    ChangeScale(RunScale, false, true);
    bodyRootTarget = bodyRootOriginalPosition;
    // A repeated call stops here, so no second bobbing routine starts.
    if (std::exchange(runStarted, true)) return;
    // It is only there to be touched, and would meet the road's triggers.
    collTransform->SetActive(false);
    tween::LocalMove(bodyModel, body1OriginalPosition->LocalPosition(), 0.25f);
    tween::Scale(backPivot, Vec3(Vec2(backPivot->LocalScale()), 0.7f), 0.3f);
    StartRoutine(BobRoutine());
}

Routine BodyController::BobRoutine() {
    const float depth = body::PickBobDepth();
    // The random wait keeps this body and its parts from bobbing in step.
    co_await GetWaitRandom(0, 1);
    tween::LocalMove(bodyVisual, vec::Down * depth, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, Loop::Yoyo);
}

float BodyController::ScaleEffect() {
    constexpr float Delay = 0.05f;
    body::Pulse(Owner(), Delay);
    return Delay;
}
