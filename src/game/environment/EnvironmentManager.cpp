/*
 * Keeps one environment under the manager from one Initialize to the next, and replaces it when
 * the chapter's type has changed or a bonus level is on. Init runs on a kept environment too, so
 * its colours and variant are set anew.
 */
#include "game/environment/EnvironmentManager.h"

#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "progression/tutorial/TutorialManager.h"

std::shared_ptr<Material> EnvironmentManager::CurrentRoadMaterial() {
    Ref<EnvironmentManager> self = Find();
    return self && self->currentEnvironment ? self->currentEnvironment->RoadMaterial() : nullptr;
}

EnvironmentType EnvironmentManager::CurrentType() {
    return TutorialManager::IsTutorialFinished() ? EnvironmentType(SaveData::EndRoadLevel()) : EnvironmentType::Empty;
}

const Template<Environment>& EnvironmentManager::ChooseTemplate() const {
    if (GameManager::IsBonusLevel()) {
        if (bonusLevelEnvironment) return bonusLevelEnvironment;
    } else if (auto match = std::ranges::find(environmentTemplates, CurrentType(), &EnvironmentTemplate::type);
               match != environmentTemplates.end()) {
        return match->source;
    }
    // Also serves a bonus level without a template of its own. On an empty list the index wraps
    // round and at() throws.
    return environmentTemplates.at(environmentTemplates.size() - 1).source;
}

void EnvironmentManager::Initialize() {
    isReady = false;
    // A bonus level is not chosen by type, so a matching type is no reason to keep the old
    // environment.
    if (currentEnvironment && (currentEnvironment->Type() != CurrentType() || GameManager::IsBonusLevel())) {
        Destroy(currentEnvironment->Owner());
        currentEnvironment = nullptr;
    }
    if (!currentEnvironment) currentEnvironment = Instantiate(ChooseTemplate(), Owner());
    currentEnvironment->Init();
    isReady = true;
}
