#pragma once

#include <string>
#include <vector>

#include "framework/MonoSingleton.h"

class CanvasGroup;
class Image;

/// Loads the permanent scenes and the first level behind a progress bar, and later swaps the level's scene.
class LoadingManager : public MonoSingleton<LoadingManager> {
public:
    std::vector<std::string> permanentScenes;
    std::string initialScene;
    Ref<Image> slider;
    Ref<CanvasGroup> loadingCG;

    /// Replaces the level's scene, after taking the pooled objects out of it.
    static void LoadScene(std::string name);
    static bool IsSceneOpen(std::string_view name);

    void InitializeLoading();
    /// The same loads, without the bar.
    void HandlePermanentScenes();
    void HandleInitialScene();

private:
    void Awake() override;
    Routine LoadingRoutine();
    void LoadIfClosed(const std::string& name);
    float Progress() const;

    std::string currentScene;
    std::vector<SceneOperation> operations;
};
