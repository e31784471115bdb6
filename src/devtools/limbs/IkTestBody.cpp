/*
 * Moves a test body forward and slides it sideways with the finger, once the first touch has come.
 * Each frame a drag shifts a clamped target, the side root eases towards that target, and the tilt
 * is given the target's change.
 */
#include "devtools/limbs/IkTestBody.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "platform/core/Time.h"
#include "platform/overlay/Inspector.h"
#include "platform/tween/Tween.h"
#include "player/limbs/LimbLegController.h"

int IkTestBody::ShrinkingLimbsCount() const {
    return int(std::ranges::count_if(limbLegControllers, [](Ref<LimbLegController> leg) { return leg->IsShrinking(); }));
}

void IkTestBody::Start() {
    // Keeps the body's edges within 4.25 of the middle: 4.25 - 2.84 / 2 leaves its centre 2.83 to
    // either side.
    rightLimit = 4.25f - characterWidth / 2;
    leftLimit = -rightLimit;
    ChangeLocalY(visual, -0.25f);
    tween::LocalMoveY(visual, -0.15f, 0.5f).SetLoops(Tween::Forever, Loop::Yoyo);
    body->SetLocalScale({body->LocalScale().x, 1.2f, body->LocalScale().z});
}

void IkTestBody::Update() {
    if (!canMove && InputManager::ScreenTouchDownRegardless()) {
        // The list is filled once, so legs added after the first touch are not counted.
        limbLegControllers = GetComponentsInChildren<LimbLegController>();
        canMove = true;
    }
    if (!canMove) return;
    Owner().Translate(vec::Forward * (speed * Time::Delta()));
    MoveSideways();
}

void IkTestBody::MoveSideways() {
    const GameSettings& settings = SettingsManager::GameSettings();
    // Kept so that the tilt gets the change after clamping, which is 0 when no finger is down or
    // when it pushes on at a limit.
    const float oldTarget = targetXPosition;
    if (InputManager::ScreenTouching())
        targetXPosition =
            Clamp(oldTarget + InputManager::DragDeltaCm().x * settings.CharacterSideMovementSensitivity, leftLimit, rightLimit);
    ChangeLocalX(sideMovementRoot,
                 Lerp(sideMovementRoot->LocalPosition().x, targetXPosition, Time::Delta() * settings.CharacterSideMovementSpeed));
    tilt.Turn(*rotateRoot, targetXPosition - oldTarget);
}

void IkTestBody::Inspect(Inspector& inspector) {
    inspector.Field("speed", speed);
    inspector.Show("ShrinkingLimbsCount", std::to_string(ShrinkingLimbsCount()));
}
