#pragma once

#include <memory>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"

class Level;
struct LevelLayoutData;

/// Chooses the layout for the stored level and has it built.
class LevelManager : public MonoSingleton<LevelManager> {
public:
    using Layouts = std::vector<std::shared_ptr<const LevelLayoutData>>;

    /// Levels to a loop, for the money that grows with each.
    int loopIndex = 0;
    /// Where play goes on after the last layout.
    int repeatIndex = 0;
    Layouts allLevels;
    Layouts bonusLevels;
    Template<Level> levelTemplate;

    /// Empty until `Create`.
    Ref<Level> loadedLevel;

    void Create();
    /// The index of the layout for a stored level, among `size` layouts.
    int SelectLevel(int currentLevel, int size) const;
    int levelCount() const { return int(allLevels.size()); }
    int LevelIndex() const { return levelIndex; }
    /// True once the level is built, its environment is ready and it has had a second to settle.
    bool IsLevelLoaded() const { return isLevelLoaded; }
    int LoopCount() const;
    void InitializeLoadedLevel();
    void SetLevelDatas(Layouts levelDatas) { allLevels = std::move(levelDatas); }
    void SetBonusLevelDatas(Layouts levelDatas) { bonusLevels = std::move(levelDatas); }

private:
    Routine AfterLoad();

    int levelIndex = 0;
    bool isLevelLoaded = false;
};
