/*
 * Scales an object's z, and a booster's length, by the ratio of the new block count to the old, so
 * both counts must be set before Init.
 */
#include "game/road/AdaptiveLevelItem.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"

void AdaptiveLevelItem::Init() {
    // Without an old count there is no ratio, and the object stays as it is.
    if (beforeRoadCalculationBlockCount <= 0) return;
    const auto stretched = [this](float z) {
        return z / float(beforeRoadCalculationBlockCount) * float(afterRoadCalculationBlockCount);
    };
    // An object at z 30 on a part that goes from 10 blocks to 15 moves to 45.
    ChangeLocalZ(Owner(), stretched(Owner().LocalPosition().z));
    const Vec3 scale = Owner().LocalScale();
    if (isAdaptiveBooster) Owner().SetLocalScale({scale.x, scale.y, stretched(scale.z)});
}

float AdaptiveLevelItem::basePlayerSpeed() { return SettingsManager::GameSettings().CharacterMovementSpeed; }
