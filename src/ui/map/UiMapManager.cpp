/*
 * Builds the chapter tiles from the saved progress at each scene load and runs two routines on
 * them: one stamps a chapter when the saved UFO flag is set, the other pauses the game and teaches
 * the map. Both find their tile through the last completed index, as the open tile is the one
 * after it. The lesson waits for a running completion, and it ends when Close sets the closed
 * flag.
 */
#include "ui/map/UiMapManager.h"

#include "framework/TimeManager.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/levels/LevelManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/overlay/Inspector.h"
#include "progression/tutorial/TutorialHand3D.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/hud/UiInputBlocker.h"

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float LessonStepSeconds = 0.5f;
constexpr float MaskAlpha = 0.8f;

}  // namespace

bool UiMapManager::IsMapAnimating() {
    const Ref<UiMapManager> map = Find();
    // The saved flag covers the time from the UFO finish until the completion routine starts, when
    // the member is still false.
    return map && (map->isMapAnimating || SaveData::IsUfoReached());
}

bool UiMapManager::IsMapClosed() {
    const Ref<UiMapManager> map = Find();
    return !map || !map->cg->interactable;
}

Ref<UiMap> UiMapManager::OpenTile() const {
    // With nothing completed the index is -1, which gives tile 0; with all completed it equals the
    // size and gives null.
    const auto index = size_t(lastUnlockedMapIndex + 1);
    return index < uiMaps.size() ? uiMaps[index] : nullptr;
}

void UiMapManager::Awake() {
    MonoSingleton::Awake();
    GameManager::OnGameSceneLoad.Add(this, &UiMapManager::Init);
}

void UiMapManager::Init() {
    // The routines hold references to the tiles destroyed below, so they stop first. A lesson cut
    // short this way never reaches its own end, so the next call has to lift its pause.
    StopAllRoutines();
    EndTutorial();
    isMapAnimating = isClosed = false;
    tween::Kill(cg);
    TKDeactivate(cg);
    for (Ref<UiMap> tile : std::exchange(uiMaps, {})) DestroyNow(tile->Owner());

    const int count = int(uiMapDatas.size());
    contentPanel->SetHeight(float(count) * TileSpacing + FirstTileOffset).SetAnchoredPosition({});
    lastUnlockedMapIndex = -1;
    for (int i = 0; i < count; ++i) {
        const bool completed = SaveData::IsMapUnlocked(i);
        if (completed) lastUnlockedMapIndex = i;
        const Ref<UiMap> tile = uiMaps.emplace_back(Instantiate(mapTemplate, contentPanel->Owner()));
        tile->Owner().SetLocalPosition({0, float(i) * TileSpacing + FirstTileOffset, 0});
        tile->Init(uiMapDatas[size_t(i)], fmt::format("Chapter {0}", i + 1), i % 2 == 0, completed, i == count - 1);
    }
    if (OpenTile()) OpenTile()->OpenMapInstant();
}

void UiMapManager::OnAppearStart() {
    // The completion starts first, so that the lesson can wait for it and point at the tile that it opens.
    if (SaveData::IsUfoReached() && !completion.IsRunning()) completion = StartRoutine(CompletionRoutine());
    if (TutorialManager::IsTutorialFinished() && !SaveData::IsMapTutorialCompleted()) {
        // Saved before the lesson runs, so one that is cut short does not start by itself again.
        SaveData::SetIsMapTutorialCompleted(true);
        OpenTutorialMap();
    }
}

float UiMapManager::ScrollPositionOf(int chapter) const {
    const float hidden = contentPanel->Size().y - scrollRect->GetComponent<RectTransform>()->Size().y;
    // The content moves down to show higher tiles, hence the negative range. With 1765 units of
    // content in a view of 1000, 765 are hidden: chapter 1 gives -487, chapter 2 stops at -765
    // instead of -974, and chapter -1 gives 0.
    return Clamp(-TileSpacing * float(chapter), -std::max(hidden, 0.f), 0);
}

void UiMapManager::ScrollTo(int chapter) {
    scrollRect->StopMovement();
    contentPanel->SetAnchoredY(ScrollPositionOf(chapter));
}

void UiMapManager::Open() {
    ScrollTo(lastUnlockedMapIndex);
    tween::Kill(cg);
    TKDeactivate(cg);
    // Touches must not fall through to the main menu while it fades in.
    cg->blocksRaycasts = true;
    TKActivate(cg, false, FadeSeconds);
}

void UiMapManager::Close() {
    isClosed = true;
    // The completion routine leaves the animating flag set, so the map counts as animating until
    // it is closed or rebuilt.
    TKDeactivate(cg, false, FadeSeconds, Owned(this, [this] { isMapAnimating = false; }));
}

RoutineHandle UiMapManager::OpenMap(Ref<UiMap> map) {
    const auto place = std::ranges::find(uiMaps, map.Get(), &Ref<UiMap>::Get);
    // The distance to the end is 1 for the last tile and 0 for one that is not in the list; both
    // get an empty handle.
    return uiMaps.end() - place > 1 ? place[1]->OpenMap() : RoutineHandle();
}

void UiMapManager::Inspect(Inspector& inspector) {
    if (inspector.Button("OpenTutorialMap")) OpenTutorialMap();
}

Routine UiMapManager::CompletionRoutine() {
    const Ref<UiMap> tile = OpenTile();
    // With no tile left to stamp the flag must still be cleared, or the map would count as
    // animating for good.
    if (!tile) co_return SaveData::SetIsUfoReached(false);
    isMapAnimating = true;
    Open();
    co_await Seconds(FadeSeconds);
    // In one frame, so that a game that ends now neither loses the chapter nor counts it twice.
    SaveData::UnlockMap(++lastUnlockedMapIndex);
    SaveData::SetIsUfoReached(false);
    // The index has moved on, so OpenTile now gives the next tile; this one had to be fetched
    // before that.
    co_await tile->CompleteMap();
}

Routine UiMapManager::TutorialRoutine() {
    co_await Until([] { return LevelManager::Instance()->IsLevelLoaded(); });
    co_await completion;
    // Whatever blocks the input, such as a gift being shown off, runs on game time and could not end during the pause.
    co_await While(UiInputBlocker::IsBlocking);
    const Ref<UiMap> tile = OpenTile();
    if (!tile) co_return;
    isTeaching = true;
    TimeManager::PauseGame();
    co_await RealSeconds(0.25f);

    // An earlier Close may have left this set, which would end the lesson as soon as it waits for
    // the player.
    isClosed = false;
    maskImage->Owner().SetActive(true);
    maskImage->color.a = 0;
    // One past the last chapter, which the clamp turns into the top end, so that the view pans
    // down to the last completed chapter.
    ScrollTo(int(uiMaps.size()));
    tween::Kill(cg);
    TKActivate(cg);
    // The game is paused, so the lesson's tweens have to run on unscaled time.
    co_await tween::AnchorMoveY(contentPanel, ScrollPositionOf(lastUnlockedMapIndex), LessonStepSeconds)
        .SetEase(Ease::OutSine)
        .SetUnscaled();
    co_await tween::Fade(maskImage, MaskAlpha, LessonStepSeconds).SetEase(Ease::OutSine).SetUnscaled();

    tile->Owner().SetParent(maskImage->Owner());
    // It may have begun in the very frame of the pause.
    UiInputBlocker::Deactivate();
    TutorialHand3D::Instance()->StartTapMotion(tile->TouchPoint()->Position());
    co_await Until([this] { return isClosed; });
    // The sibling index is the tile's own place in the list, so it goes back between its
    // neighbours.
    tile->Owner().SetParent(contentPanel->Owner()).SetSiblingIndex(lastUnlockedMapIndex + 1);
    EndTutorial();
}

void UiMapManager::EndTutorial() {
    maskImage->Owner().SetActive(false);
    // Init calls this without a lesson too; the exchange keeps it from lifting a pause that the
    // lesson did not make.
    if (!std::exchange(isTeaching, false)) return;
    TimeManager::ResumeGame();
    TutorialHand3D::Instance()->StopTapMotion();
}
