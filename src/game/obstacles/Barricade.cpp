/*
 * Wears a barricade down hit by hit. Activate loads the health, and each hit subtracts from it and
 * compares the share lost with a row of even thresholds to decide which pieces break away. The hit
 * that empties it throws off the pieces still in place and hides the object. Each piece remembers
 * whether it has flown, so the barricade can ask it again without checking.
 */
#include "game/obstacles/Barricade.h"

#include "framework/extensions/TarvoMathExtensions.h"
#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/HittableSettings.h"
#include "platform/canvas/Text.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "services/feedback/FeedbackManager.h"

namespace {

float Within(float limit) { return Random::Range(-limit, limit); }

}  // namespace

void BarricadePart::FlyOff() {
    // Every later hit asks again for the thresholds already passed; the flag lets only the first
    // request through.
    if (std::exchange(isFlown, true)) return;
    // A shake still running would pull the piece about against the physics.
    tween::Kill(Owner());
    // Hiding the barricade would hide its children too, so the piece leaves it first.
    Owner().SetParent(nullptr);
    rb->SetKinematic(false);
    rb->SetVelocity({MinMaxRandom(flySpeedXMinMax), MinMaxRandom(flySpeedYMinMax), MinMaxRandom(flySpeedZMinMax)});
    rb->SetAngularVelocity({Within(minMaxAngularVelocity), Within(minMaxAngularVelocity), Within(minMaxAngularVelocity)});
}

void BarricadePart::GetHit() {
    // The shake goes out and back, so the piece ends where it began.
    if (!isFlown)
        tween::LocalMove(Owner(), {Within(getHitDistance), 0, Within(getHitDistance)}, 0.1f)
            .SetAdditive()
            .SetLoops(2, Loop::Yoyo);
}

void Barricade::Activate() {
    currentHealth = maxHealth = SettingsManager::HittableSettings().GetData(barricadeType, HittableSettings::CurrentIndex());
    Owner().SetActive(true);
    healthText->SetText(ToStringSingleDigit(currentHealth));
}

void Barricade::OnHit(float damage) {
    FeedbackManager::AlienHit();
    currentHealth = std::max(currentHealth - damage, 0.f);
    if (currentHealth <= 0) {
        FeedbackManager::PlayBarricadeCrash();
        OnBarricadeLost.Raise();
        for (Ref<BarricadePart> part : barricadeParts) part->FlyOff();
        Owner().SetActive(false);
        return;
    }

    healthText->SetText(ToStringSingleDigit(currentHealth));
    const float lost = 1 - currentHealth / maxHealth;
    // With four pieces the thresholds are 1/5, 2/5, 3/5 and 4/5, so a fall from 100 health to 50
    // frees the first two.
    for (size_t i = 0; i < partFlyOrder.size(); ++i)
        if (lost >= float(i + 1) / float(partFlyOrder.size() + 1)) partFlyOrder[i]->FlyOff();
    for (Ref<BarricadePart> part : barricadeParts) part->GetHit();
}
