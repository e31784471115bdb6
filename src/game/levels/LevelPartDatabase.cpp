/*
 * Indexes the templates by name as it wakes, wrapping each so that what it builds carries its
 * label, and hands them out on request.
 */
#include "game/levels/LevelPartDatabase.h"

#include "game/road/AdaptiveLevelItem.h"

void LevelPartDatabase::Awake() {
    MonoSingleton::Awake();
    for (const Template<>& part : levelParts) {
        const auto build = [part](GameObject& root) {
            part.Build()(root);
            root.GetOrAdd<LevelPart>().label = part.Name();
            root.GetOrAdd<AdaptiveLevelItem>();
        };
        // The first template of a name is kept; a later one is only logged.
        if (!partDictionary.try_emplace(part.Name(), part.Name(), build).second)
            Log::Error("Two level parts are labelled {}", part.Name());
    }
    // Set last, as Level::Generate waits for it before it builds the road.
    isReady = true;
}

Template<LevelPart> LevelPartDatabase::GetLevelPartTemplate(std::string_view label) {
    const auto& parts = Instance()->partDictionary;
    const auto part = parts.find(label);
    return part == parts.end() ? Template<LevelPart>() : part->second;
}
