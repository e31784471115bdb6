/*
 * Puts an environment's colours into the shared fog and render settings, shows one variant of its
 * decoration and moves its sides for a UFO section. Both the random pick in Init and the
 * inspector's button go through ChangeVersion, which checks the index.
 */
#include "game/environment/Environment.h"

#include "game/environment/FogManager.h"
#include "game/ufo/UfoBonus.h"
#include "platform/core/Random.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/RenderSettings.h"

namespace {

void SetLocalX(GameObject& object, float x) { object.SetLocalPosition({x, object.LocalPosition().y, object.LocalPosition().z}); }

}  // namespace

void EnvironmentVersion::SetActive(bool isActive) const {
    for (Ref<GameObject> object : objects) object->SetActive(isActive);
}

void Environment::Init() {
    FogManager::Instance()->SetSkyColor(backgroundColor);
    RenderSettings::Get().zenithTint = zenithTint;
    if (!environmentVersions.empty()) ChangeVersion(Random::Range(0, int(environmentVersions.size())));
}

void Environment::InitUfo(UfoDirectionType dirType) {
    switch (dirType) {
        // Only x changes: with ufoXPos at 20, the left side goes to -20 and the right one to 20.
        case UfoDirectionType::Left: return SetLocalX(*leftParent, -ufoXPos);
        case UfoDirectionType::Right: return SetLocalX(*rightParent, ufoXPos);
        case UfoDirectionType::None: leftParent->SetLocalPosition(vec::Zero); rightParent->SetLocalPosition(vec::Zero);
    }
}

void Environment::ChangeVersion(int index) {
    if (index < 0 || index >= int(environmentVersions.size())) return;
    // Hides every variant before showing one, so that an object listed in several stays visible if
    // the chosen one has it.
    for (const EnvironmentVersion& version : environmentVersions) version.SetActive(false);
    environmentVersions[size_t(index)].SetActive(true);
}

void Environment::Inspect(Inspector& inspector) {
    inspector.Field("testVersion", testVersion);
    if (inspector.Button("ChangeVersionEditor")) ChangeVersionEditor();
}
