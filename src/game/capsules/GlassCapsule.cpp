/*
 * Takes the hits on a capsule: each one punches its scale, lowers its health, rewrites the label
 * and passes the share of health left to the crack effect. At zero health it breaks, once: the
 * collider goes off, the money drops, the visual collapses and the glass shatters. `Start` must
 * have stored the full health before the first hit, since the cracks are measured against it.
 */
#include "game/capsules/GlassCapsule.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "game/capsules/CapsuleCrackEffect.h"
#include "game/capsules/GlassShatterEffect.h"
#include "game/endroad/MoneyPile.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

namespace {

bool CoinFlip() { return Random::Value() > 0.5f; }

float EitherWay(Vec2 range) {
    const float size = MinMaxRandom(range);
    return CoinFlip() ? -size : size;
}

}  // namespace

void GlassCapsule::SetHealth(float value) {
    health = value;
    healthText->SetText(std::to_string(RoundToInt(value)));
}

void GlassCapsule::Hit(float damage) {
    if (isDestroyed) return;
    HitEffect();
    health = std::max(health - damage, 0.f);
    healthText->SetText(ToStringSingleDigit(health));
    UpdateCrackTexture();
    if (health <= 0) Break();
}

void GlassCapsule::HitEffect() {
    Vec3 size;
    if (CoinFlip()) size.x = EitherWay(xPunchScaleRange);
    if (CoinFlip()) size.y = EitherWay(yPunchScaleRange);
    // About one time in four both coins miss, and a punch of zero size would not show, so the
    // width takes it.
    if (size == vec::Zero) size.x = EitherWay(xPunchScaleRange);
    punch.Kill();
    // A punch cut short leaves the scale part-way, and without this reset quick hits would add up
    // to a lasting distortion.
    Owner().SetLocalScale(1);
    punch = tween::PunchScale(Owner(), size, 0.1f, 1, 0.5f);
}

void GlassCapsule::UpdateCrackTexture() { crackEffect->Crack(InverseLerp(0, maxHealth, health)); }

void GlassCapsule::Break() {
    isDestroyed = true;
    mainCollider->SetEnabled(false);
    if (moneyBlock) moneyBlock->Drop(Owner().Position());
    tween::Kill(Owner());
    tween::ScaleY(visualRoot, 0, CollapseSeconds()).SetEase(Ease::InOutSine).OnComplete(this, [this] {
        visualRoot->SetActive(false);
    });
    tubeRenderer->SetEnabled(false);
    GlassShatterEffect::ShatterAt(Owner().Position());
    crackEffect->Shatter();
}
