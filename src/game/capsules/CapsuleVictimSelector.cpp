/*
 * Spawns one figure under the capsule at start; with no templates listed, even a bonus level gets
 * none.
 */
#include "game/capsules/CapsuleVictimSelector.h"

#include "framework/extensions/TarvoIEnumerableExtensions.h"
#include "game/flow/GameManager.h"

void CapsuleVictimSelector::Start() {
    if (!victimTemplates.empty())
        Instantiate(GameManager::IsBonusLevel() ? astronautTemplate : GetRandom(victimTemplates), Owner());
}
