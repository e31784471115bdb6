#pragma once

#include <fmt/format.h>

#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/humans/Human.h"
#include "game/humans/HumanGroup.h"
#include "platform/physics/Collider.h"
#include "support/GameTest.h"

/// A run down a road that holds one group of humans.
class HumansFixture : public GameTest {
protected:
    /// `row` is a row of a sheet without its distance.
    void Meet(std::string_view row, GamePreset preset = {}, bool withLesson = false) {
        preset.sheet = fmt::format("8,{}\n40,F,Level End", row);
        preset.prepare = [withLesson] { SaveData::SetIsEnemyTriggered(!withLesson); };
        StartGame(preset);
        StartRun();
        group = FindComponent<HumanGroup>();
        humans = group->Humans();
    }

    /// Keeps the arms off everything, so that the test alone decides who is hit and caught.
    void PutOutOfReach() {
        for (Ref<Collider> collider : group->GetComponentsInChildren<Collider>(true)) collider->Owner().SetLayer({});
    }

    /// What an arm does, in no time at all.
    static void Swallow(Human& human) {
        human.GetCaught();
        human.OnGetCaughtComplete(Alien().EggSpawnPoint());
    }

    static const GameSettings& Settings() { return SettingsManager::GameSettings(); }

    Ref<HumanGroup> group;
    std::vector<Ref<Human>> humans;
};
