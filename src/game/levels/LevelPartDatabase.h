#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"

/// On the root of everything that a level record places.
class LevelPart : public Component {
public:
    std::string label;

    const std::string& Label() const { return label; }
};

/// The templates that level records place, by label. A template's name is its label.
class LevelPartDatabase : public MonoSingleton<LevelPartDatabase> {
public:
    /// What they build gets a `LevelPart` and an `AdaptiveLevelItem` on its root, unless it brings its own.
    std::vector<Template<>> levelParts;

    static bool IsReady() { return Instance()->isReady; }
    /// Empty when no template has that label.
    static Template<LevelPart> GetLevelPartTemplate(std::string_view label);

private:
    void Awake() override;

    std::map<std::string, Template<LevelPart>, std::less<>> partDictionary;
    bool isReady = false;
};
