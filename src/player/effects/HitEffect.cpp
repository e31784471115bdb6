/*
 * Collects requested positions in one queue per effect and empties the queues in Update, moving a
 * single shared particle system to each position and playing it there. Splashes must first pass a
 * cooldown, one for walls and one for the rest; hits and slime blasts are queued without a limit.
 */
#include "player/effects/HitEffect.h"

#include "framework/wait/Wait.h"
#include "platform/particles/ParticleSystem.h"
#include "player/Player.h"

namespace {

/// Seconds between splashes. On the end road every arm hits all the time.
constexpr float WallCooldown = 0.25f;
constexpr float HumanCooldown = 0.04f;
constexpr float EndRoadCooldown = 0.5f;

void PlayAll(std::vector<Vec3>& queue, ParticleSystem& effect) {
    for (Vec3 position : queue) {
        effect.Owner().SetPosition(position);
        effect.Play();
    }
    queue.clear();
}

}  // namespace

void HitEffect::HitEffectAt(Vec3 position) { Instance()->hitQueue.push_back(position); }

void HitEffect::SlimeBlastAt(Vec3 position) { Instance()->slimeBlastQueue.push_back(position); }

void HitEffect::SplashAt(Vec3 position, bool isWall) {
    HitEffect& effects = *Instance();
    bool* onCooldown = isWall ? &effects.isSplashOnCooldownWall : &effects.isSplashOnCooldown;
    // Sets the flag and reads its old value in one step. A splash asked for during the cooldown is
    // dropped, not put off.
    if (std::exchange(*onCooldown, true)) return;

    const bool onEndRoad = Player::Instance()->CurrentState() == Player::States::EndRun;
    // The wall test comes first, so a wall splash waits 0.25 s on the end road too.
    Wait::JustWait(effects, isWall      ? WallCooldown
                            : onEndRoad ? EndRoadCooldown
                                        : HumanCooldown)
        .OnComplete([onCooldown] { *onCooldown = false; });
    (isWall ? effects.wallSplashQueue : effects.humanSplashQueue).push_back(position);
}

void HitEffect::Update() {
    PlayAll(hitQueue, *hitEffect);
    PlayAll(humanSplashQueue, *humanSplashEffect);
    PlayAll(wallSplashQueue, *wallSplashEffect);
    PlayAll(slimeBlastQueue, *slimeBlastEffect);
}
