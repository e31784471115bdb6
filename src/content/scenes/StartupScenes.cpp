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

/// The logo over a progress bar, whose fill is returned. The logo's figure goes under `front`, when given.
Image& AddLoadingScreen(GameObject& screen, GameObject* front = nullptr) {
    AddSky(screen);
    kit::AddLogo(screen, front ? *front : screen);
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

    // A tap during the film brings the loading screen in over it, logo and all.
    logo.loadingCanvas = kit::Group(canvas, "Loading", kit::Fill(), false);
    AddLoadingScreen(logo.loadingCanvas->Owner());

    // The still that follows the film stands over the loading screen and over a copy that fades out, on a patch of sky that
    // hides them: a group's alpha reaches each of its images on its own, so that a copy fading over the logo would dim it.
    // The loading screen shows the same logo in the same place. The still shows only once the film has played, which keeps
    // the first frame light.
    logo.finalLogo = kit::Node(canvas, "Logo");
    logo.finalLogoCanvas = kit::Group(*logo.finalLogo, "Fading logo");
    kit::AddLogo(logo.finalLogoCanvas->Owner());
    kit::AddOpaqueLogo(kit::Node(*logo.finalLogo, "Still logo"), Sky);
    logo.finalLogo->SetActive(false);
}

void BuildLoaderScene(Scene& scene) {
    GameObject& canvas = AddStartupCanvas(scene);
    LoadingManager& loader = scene.CreateObject("LoadingManager").Add<LoadingManager>();
    loader.permanentScenes = {ManagersSceneName, InterfaceSceneName};
    loader.initialScene = GameManager::GameSceneName;
    loader.loadingCG = kit::Group(canvas, "Loading");
    // The figure stands over the fading screen at full strength until the canvas goes, and the curtain beneath shows the
    // same in the same place.
    GameObject& figure = kit::Node(canvas, "Logo");
    loader.slider = AddLoadingScreen(loader.loadingCG->Owner(), &figure);
}

}  // namespace content
