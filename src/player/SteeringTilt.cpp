/*
 * Turns the sideways steering of each frame into a smoothed heading, and eases the body's yaw
 * towards it.
 */
#include "player/SteeringTilt.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "platform/core/Time.h"

void SteeringTilt::Turn(GameObject& rotateRoot, float xDiff) {
    const GameSettings& settings = SettingsManager::GameSettings();
    const float steer = settings.CharacterRotationSensitivity * xDiff;
    rotationDirX = std::abs(steer) > 0.001f ? Lerp(rotationDirX, steer, Time::Delta() * settings.CharacterRotationAddRate)
                                            : MoveTowards(rotationDirX, 0.f, Time::Delta() * settings.CharacterRotationFadeRate);
    // With RotationDirZ at 2, a limit of 1 keeps the heading within about 27 degrees of straight
    // ahead.
    rotationDirX = Clamp(rotationDirX, -1, 1);
    const Quat turned = Lerp(rotateRoot.Rotation(), LookRotation({rotationDirX, 0, RotationDirZ}), Time::Delta() * 20);
    // Only the yaw is kept, so the body never pitches or rolls here.
    rotateRoot.SetLocalEuler(vec::Up * ToEuler(turned).y);
}
