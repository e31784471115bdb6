#pragma once

#include "framework/MonoSingleton.h"
#include "game/environment/Environment.h"
#include "platform/scene/Template.h"

/// An environment's template with its type, which can be read without building it.
struct EnvironmentTemplate {
    EnvironmentType type = EnvironmentType::Empty;
    Template<Environment> source;
};

/// Chooses the environment of each level from the chapter that the player has reached.
class EnvironmentManager : public MonoSingleton<EnvironmentManager> {
public:
    /// The last one serves for every chapter that has none of its own.
    std::vector<EnvironmentTemplate> environmentTemplates;
    Template<Environment> bonusLevelEnvironment;

    static bool IsReady() { return Instance()->isReady; }
    /// Empty while there is no environment.
    static std::shared_ptr<Material> CurrentRoadMaterial();

    void Initialize();
    void InitUfo(UfoDirectionType dir) { currentEnvironment->InitUfo(dir); }
    Ref<Environment> CurrentEnvironment() const { return currentEnvironment; }

private:
    static EnvironmentType CurrentType();
    const Template<Environment>& ChooseTemplate() const;

    Ref<Environment> currentEnvironment;
    bool isReady = false;
};
