/*
 * Wears armour down in step with its value: each hit lowers the value, and Wear() turns what is
 * left into a count of standing pieces. Both kinds drop the pieces from that index on, and hide
 * the armour once the value is down to 0.
 */
#include "game/gates/GateArmor.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "game/flow/TransformHolder.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "player/effects/HitEffect.h"
#include "services/feedback/FeedbackManager.h"

namespace {

void Release(Rigidbody& plank) {
    const auto spin = [] { return Random::Range(-2.f, 2.f); };
    plank.SetKinematic(false);
    plank.SetUseGravity(true);
    plank.SetVelocity({0, Random::Range(0.f, 2.f), Random::Range(-2.f, 0.f)});
    plank.SetAngularVelocity({spin(), spin(), spin()});
    // A plank still parented under the armour would vanish with it when DestroyArmor() deactivates
    // the owner.
    TransformHolder::Instance()->AddBarrier(plank);
}

}  // namespace

bool GateArmor::IsActive() const { return Owner().IsActiveInHierarchy(); }

void GateArmor::Initialize(float value) {
    // 0 raises nothing, and so does not become the divisor in Wear().
    if (IsEqual(value, 0)) return;
    armorValue = armorValueMax = value;
    Owner().SetActive(true);
    armorText->SetText(FormatNumber(value));
}

size_t GateArmor::Wear(float damage, size_t pieceCount) {
    armorValue -= damage;
    armorText->SetText(ToStringSingleDigit(armorValue));
    // With 10 armour and 5 pieces, a hit of 4 leaves 6 / 10 * 5 = 3; a negative rest becomes 0
    // before the cast.
    return size_t(std::max(RoundToInt(armorValue / armorValueMax * float(pieceCount)), 0));
}

void GateArmor::GetHit(float damage) {
    FeedbackManager::AlienHit();
    for (size_t i = Wear(damage, gateBarriers.size()); i < gateBarriers.size(); ++i)
        if (gateBarriers[i]->IsKinematic()) Release(*gateBarriers[i]);
    if (armorValue <= 0) DestroyArmor();
}

void GateArmor::DestroyArmor() {
    FeedbackManager::PlayWoodGateArmor();
    Owner().SetActive(false);
}

void GateSlimeArmor::GetHit(float damage) {
    for (size_t i = Wear(damage, slimeRoots.size()); i < slimeRoots.size(); ++i) {
        GameObject& blob = *slimeRoots[i];
        // Scale 0 marks a blob that has burst, so it does not burst again.
        if (IsEqual(blob.LocalScale().x, 0)) continue;
        blob.SetLocalScale(0);
        HitEffect::SlimeBlastAt(blob.Position());
    }
    if (ArmorValue() > 0) return;
    FeedbackManager::PlaySlimeGateArmor();
    Owner().SetActive(false);
}
