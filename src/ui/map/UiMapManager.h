#pragma once

#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/scene/Template.h"
#include "ui/map/UiMap.h"

class CanvasGroup;
class RectTransform;
class ScrollRect;

/// The chapter map: a column of tiles from the bottom up. It opens by itself to stamp a chapter after a UFO finish, and
/// once to introduce itself.
class UiMapManager : public MonoSingleton<UiMapManager> {
public:
    static constexpr float TileSpacing = 487;
    static constexpr float FirstTileOffset = 304;

    Ref<CanvasGroup> cg;
    Ref<ScrollRect> scrollRect;
    /// Stands on the bottom of the view, with its pivot at its foot.
    Ref<RectTransform> contentPanel;
    /// Darkens all but the tile that the lesson points at.
    Ref<Image> maskImage;
    Template<UiMap> mapTemplate;
    std::vector<UiMapData> uiMapDatas;

    /// A chapter is being completed on the map, or is about to be.
    static bool IsMapAnimating();
    static bool IsMapClosed();
    const std::vector<Ref<UiMap>>& Tiles() const { return uiMaps; }
    /// The tile after the last completed one; empty when all are done.
    Ref<UiMap> OpenTile() const;

    /// Builds the tiles from the store; it runs at every level load.
    void Init();
    void OnAppearStart();
    void Open();
    void Close();
    /// Once at a time.
    void OpenTutorialMap() {
        if (!lesson.IsRunning()) lesson = StartRoutine(TutorialRoutine());
    }
    /// Opens the tile after this one, if there is one.
    RoutineHandle OpenMap(Ref<UiMap> map);

    void Inspect(Inspector& inspector) override;

private:
    void Awake() override;
    float ScrollPositionOf(int chapter) const;
    void ScrollTo(int chapter);
    Routine CompletionRoutine();
    Routine TutorialRoutine();
    void EndTutorial();

    std::vector<Ref<UiMap>> uiMaps;
    RoutineHandle completion, lesson;
    int lastUnlockedMapIndex = -1;
    bool isMapAnimating = false;
    bool isClosed = false;
    bool isTeaching = false;
};
