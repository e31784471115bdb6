#include "content/scenes/Scenes.h"
#include "content/ui/Kit.h"
#include "content/ui/Logo.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/LoadingManager.h"
#include "framework/startup/TarvoLogoScene.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/device/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/video/VideoPlayer.h"

namespace content {
namespace {

constexpr Color Sky = Color::Hex(0x3B2A8C);
/// Above the whole game interface, its curtain included.
constexpr int StartupSortingOrder = 100;

GameObject& AddStartupCanvas(Scene& scene) {
    GameObject& root = scene.CreateObject("Start-up canvas");
    Canvas::AddScreen(root, StartupSortingOrder);
    // Fitted as the interface is, whose curtain takes the logo over.
    if (SettingsManager::IsTabletShaped(Screen::Size()))
        root.GetComponent<CanvasScaler>()->SetReferenceResolution(SettingsManager::IpadResolutionScaler());
    return root;
}

void AddSky(GameObject& parent) { kit::Backdrop(parent).color = Sky; }

/// On a sky of its own, which hides the still logo behind the film.
VideoClip::ShowFrame StageLogo(GameObject& surface) {
    AddSky(surface);
    return [logo = kit::AddLogo(surface)](float seconds) { logo.Pose(seconds); };
}

/// The logo over a progress bar, whose fill is returned.
Image& AddLoadingScreen(GameObject& screen) {
    AddSky(screen);
    kit::AddLogo(screen);
    Image& fill = kit::Bar(screen, kit::At(0, -480, 720, 64), palette::Go);
    fill.fillAmount = 0;
    return fill;
}

}  // namespace

void BuildLogoScene(Scene& scene) {
    scene.CreateObject("InputManager").Add<InputManager>();
    GameObject& canvas = AddStartupCanvas(scene);
    AddSky(canvas);
    // Behind the film and the final logo, so that the logo stays in place while the final logo fades out and until the
    // loading screen has faded in over it.
    kit::AddLogo(kit::Node(canvas, "Still logo"));

    TarvoLogoScene& logo = canvas.Add<TarvoLogoScene>();
    logo.videoTexture = kit::Node(canvas, "Film");
    logo.videoPlayer = canvas.Add<VideoPlayer>();
    logo.videoPlayer->clip = {kit::Logo::FilmSeconds, StageLogo};
    logo.videoPlayer->surface = logo.videoTexture;

    logo.finalLogoCanvas = kit::Group(canvas, "Logo");
    logo.finalLogo = logo.finalLogoCanvas->Owner();
    kit::AddLogo(*logo.finalLogo);
    logo.finalLogo->SetActive(false);

    logo.loadingCanvas = kit::Group(canvas, "Loading", kit::Fill(), false);
    AddLoadingScreen(logo.loadingCanvas->Owner());
}

void BuildLoaderScene(Scene& scene) {
    GameObject& canvas = AddStartupCanvas(scene);
    LoadingManager& loader = scene.CreateObject("LoadingManager").Add<LoadingManager>();
    loader.permanentScenes = {ManagersSceneName, InterfaceSceneName};
    loader.initialScene = GameManager::GameSceneName;
    loader.loadingCG = kit::Group(canvas, "Loading");
    loader.slider = AddLoadingScreen(loader.loadingCG->Owner());
}

}  // namespace content
