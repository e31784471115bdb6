/*
 * Eases the projected ring and the scale of its effect towards a range, and plays the effect when
 * the range grows noticeably.
 */
#include "player/RangeIndicator.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float RadiusPerRange = 1.2f;
/// The ring's picture has a soft margin round it.
constexpr float PictureMargin = 1.06f;
constexpr float FollowRate = 5;

}  // namespace

void RangeIndicator::SetRange(float range) {
    // The first noticeable change only sets isInitialized, so the starting range brings no flash.
    // Steps of 0.01 or less never flash, however many follow.
    if (std::abs(range - targetRange) > 0.01f && std::exchange(isInitialized, true) && range > targetRange) PlayRangeEffect();
    targetRange = range;

    const float radius = range * RadiusPerRange;
    const float follow = Time::Delta() * FollowRate;
    projector->orthographicSize = Lerp(projector->orthographicSize, radius * PictureMargin, follow);
    rangeEffect->Owner().SetLocalScale(Lerp(rangeEffect->Owner().LocalScale().x, radius, follow));
}

void RangeIndicator::PlayRangeEffect() { rangeEffect->Play(); }
