/*
 * Runs the intro as a routine from video to still to fade, while Update watches for a tap. Both
 * ways end in StartSceneLoad, and `sceneLoadStarted` keeps a later tap from starting a second
 * load.
 */
#include "framework/startup/TarvoLogoScene.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "framework/input/InputManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/video/VideoPlayer.h"

namespace {

constexpr char LogoTweenId[] = "TarvoLogo";
constexpr float LogoHoldSeconds = 1.5f;
constexpr float LogoFadeSeconds = 0.12f;
constexpr float LoadingFadeSeconds = 0.3f;
constexpr float LoadDelaySeconds = 0.4f;

}  // namespace

void TarvoLogoScene::Start() {
    TKDeactivate(loadingCanvas);
    sceneIndex = Owner().GetScene().BuildIndex();
    finalLogo->SetActive(false);
    logoRoutine = StartRoutine(LogoRoutine());
}

void TarvoLogoScene::Update() {
    if (sceneLoadStarted || !InputManager::ScreenTouchDownRegardless()) return;
    // Left running, the routine would reach StartSceneLoad as well.
    logoRoutine.Stop();
    StartSceneLoad();
}

Routine TarvoLogoScene::LogoRoutine() {
    // Waits for playback to begin first; otherwise the next wait would end at once on a video that
    // has not started.
    co_await Until([this] { return videoPlayer->IsPlaying(); });
    co_await While([this] { return videoPlayer->IsPlaying(); });
    finalLogo->SetActive(true);
    videoTexture->SetActive(false);
    co_await Seconds(LogoHoldSeconds);
    tween::Fade(finalLogoCanvas, 0, LogoFadeSeconds).SetId(LogoTweenId);
    co_await Seconds(LogoFadeSeconds);
    StartSceneLoad();
}

void TarvoLogoScene::StartSceneLoad() {
    sceneLoadStarted = true;
    // A tap may come while the logo is still fading.
    tween::KillId(LogoTweenId);
    StartRoutine(LoadSequence());
}

Routine TarvoLogoScene::LoadSequence() {
    TKActivate(loadingCanvas, false, LoadingFadeSeconds);
    // At 0.4 seconds this outlasts the fade of 0.3, so the loading canvas is fully shown before
    // the load.
    co_await Seconds(LoadDelaySeconds);
    // Takes the next scene in build order, so one has to follow this scene there.
    Scenes::Load(sceneIndex + 1);
}
