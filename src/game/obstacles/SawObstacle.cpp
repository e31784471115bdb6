/*
 * Slides a spinning blade and its collider together between two limits, and fades the sound with
 * the player's distance along z. When the game isn't running, the blade stays put and the sound
 * stops.
 */
#include "game/obstacles/SawObstacle.h"

#include "game/flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "player/Player.h"

namespace {

constexpr float HearingDistance = 65;

}  // namespace

void SawObstacle::Start() { playerTransform = Player::Instance()->Owner(); }

void SawObstacle::Update() {
    // A saw that stands still is silent, or one near the finish would drone on under the level's last screen.
    if (!GameManager::Instance()->IsRunning()) return sawAudioSource->Stop();
    UpdateSound();
    sawBlade->Rotate(vec::Up * (rotateSpeed * 360 * Time::Delta()));

    const float left = leftLimit->LocalPosition().x;
    // The place comes from the clock and not from added steps, so it can't drift past the limits.
    // With limits at -3 and 3, a phase of 4 gives x 1, and so does 8, on the way back.
    const float x = left + PingPong(float(Time::Now()) * moveSpeed, rightLimit->LocalPosition().x - left);
    for (Ref<GameObject> part : {sawBlade, sawCollider})
        part->SetLocalPosition({x, part->LocalPosition().y, part->LocalPosition().z});
}

void SawObstacle::UpdateSound() {
    const float ahead = Owner().Position().z - playerTransform->Position().z;
    if (std::abs(ahead) < HearingDistance && !sawAudioSource->IsPlaying()) sawAudioSource->Play();
    if (ahead < -HearingDistance) sawAudioSource->Stop();
    // The cube keeps a distant saw faint: at half the hearing distance the volume is 0.125, not
    // 0.5.
    sawAudioSource->volume = std::pow(InverseLerp(HearingDistance, 0, std::abs(ahead)), 3.f);
}
