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

VideoClip::ShowFrame StageLogo(GameObject& surface) {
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

    TarvoLogoScene& logo = canvas.Add<TarvoLogoScene>();
    logo.videoTexture = kit::Node(canvas, "Film");
    logo.videoPlayer = canvas.Add<VideoPlayer>();
    logo.videoPlayer->clip = {kit::Logo::FilmSeconds, StageLogo};
    logo.videoPlayer->surface = logo.videoTexture;

    // The still that follows the film stands under a copy that fades out, so that the logo stays in place until the
    // loading screen has faded in over it. It shows only once the film has played, which keeps the first frame light.
    logo.finalLogo = kit::Node(canvas, "Logo");
    kit::AddLogo(kit::Node(*logo.finalLogo, "Still logo"));
    logo.finalLogoCanvas = kit::Group(*logo.finalLogo, "Fading logo");
    kit::AddLogo(logo.finalLogoCanvas->Owner());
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
