#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class VideoPlayer;

/// Plays the intro, holds the logo, then loads the next scene. A tap skips to that load.
class TarvoLogoScene : public Component {
public:
    Ref<VideoPlayer> videoPlayer;
    /// The still that follows the video.
    Ref<GameObject> finalLogo;
    Ref<CanvasGroup> finalLogoCanvas;
    Ref<CanvasGroup> loadingCanvas;
    /// The surface that shows the video.
    Ref<GameObject> videoTexture;

private:
    void Start() override;
    void Update() override;
    Routine LogoRoutine();
    void StartSceneLoad();
    Routine LoadSequence();

    int sceneIndex = 0;
    bool sceneLoadStarted = false;
    RoutineHandle logoRoutine;
};
