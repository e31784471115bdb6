/*
 * Opens the permanent scenes and the first level side by side at startup, moving a bar until all
 * are done, then fades the loading screen away. `currentScene` remembers the level's scene, so
 * that LoadScene knows what to unload when it swaps in another.
 */
#include "framework/startup/LoadingManager.h"

#include "framework/extensions/TarvoStringExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/pool/ObjectPooler.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"

namespace {

constexpr float FirstFill = 0.25f;
/// The bar stays below this until all is loaded.
constexpr float LoadingFill = 0.9f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void LoadingManager::Awake() {
    MonoSingleton::Awake();
    // Before anything reads the level.
    GameManager::GoOnFromCompletedLevel();
    InitializeLoading();
    SaveData::SetSessionID(SaveData::SessionID() + 1);
}

void LoadingManager::InitializeLoading() { StartRoutine(LoadingRoutine()); }

Routine LoadingManager::LoadingRoutine() {
    TKActivate(loadingCG);
    slider->fillAmount = FirstFill;
    // Gives the first fill a frame of its own before the loads begin.
    co_await NextFrame();

    // Progress counts these, so those of an earlier run must not remain.
    operations.clear();
    HandlePermanentScenes();
    HandleInitialScene();
    // With every scene already open the list is empty, and the loop ends at once.
    while (!std::ranges::all_of(operations, &SceneOperation::IsDone)) {
        slider->fillAmount = Progress();
        co_await NextFrame();
    }

    slider->fillAmount = 1;
    co_await NextFrame();
    TKDeactivate(loadingCG, false, FadeSeconds);
    // Waits out the fade, which switching off the canvas would cut short.
    co_await Seconds(FadeSeconds);
    // With all that stands over the fading group, such as the logo, which the screen beneath takes over.
    Canvas::Of(loadingCG->Owner())->Owner().SetActive(false);
}

float LoadingManager::Progress() const {
    // The loader's own scene counts as one that is done.
    float done = 1;
    for (const SceneOperation& operation : operations) done += operation.Progress();
    // Two loads at half way give (1 + 0.5 + 0.5) / 3 x 0.9 = 0.6.
    return Clamp01(done / float(operations.size() + 1) * LoadingFill);
}

void LoadingManager::HandlePermanentScenes() {
    for (const std::string& name : permanentScenes) LoadIfClosed(name);
}

void LoadingManager::HandleInitialScene() {
    // Set even if the scene is already open, since LoadScene must unload it either way.
    currentScene = initialScene;
    LoadIfClosed(initialScene);
}

void LoadingManager::LoadIfClosed(const std::string& name) {
    if (!IsSceneOpen(name)) operations.push_back(Scenes::Load(name, LoadMode::Additive));
}

bool LoadingManager::IsSceneOpen(std::string_view name) { return Scenes::Find(name); }

void LoadingManager::LoadScene(std::string name) {
    std::string& current = Instance()->currentScene;
    if (!TarvoStringExtensions::Trim(current).empty()) {
        // Has to come before the unload, which would otherwise take the pooled objects in the
        // scene with it. `current` still names the old scene for both calls.
        ObjectPooler::CallAllPooledObjects(current, true);
        Scenes::Unload(current);
    }
    current = std::move(name);
    Scenes::Load(current, LoadMode::Additive);
}
