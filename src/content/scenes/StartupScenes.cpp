#include "content/scenes/Scenes.h"
#include "content/ui/Kit.h"
#include "framework/input/InputManager.h"
#include "framework/startup/LoadingManager.h"
#include "framework/startup/TarvoLogoScene.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Ease.h"
#include "platform/video/VideoPlayer.h"

namespace content {
namespace {

constexpr Color Sky = Color::Hex(0x3B2A8C);
/// Above the whole game interface, its curtain included.
constexpr int StartupSortingOrder = 100;
constexpr float FilmSeconds = 1.6f;
constexpr std::string_view Title = "GRABBLER";
constexpr float LetterPitch = 121;
constexpr float TitleHeight = -130;

GameObject& AddStartupCanvas(Scene& scene) {
    GameObject& root = scene.CreateObject("Start-up canvas");
    Canvas::AddScreen(root, StartupSortingOrder);
    return root;
}

void AddSky(GameObject& parent) { kit::Backdrop(parent).color = Sky; }

/// The alien springs up in a sunburst, and the letters of the title drop in below it one by one.
VideoClip::ShowFrame StageLogo(GameObject& surface) {
    const Ref<GameObject> rays = kit::Rays(surface, kit::At(0, 240, 1300, 1300), palette::Offer.WithAlpha(0.8f)).Owner();
    const Ref<GameObject> alien = kit::Picture(surface, "ui/alien", kit::At(0, 240, 440, 440)).Owner();
    std::vector<Ref<GameObject>> letters;
    for (size_t i = 0; i < Title.size(); ++i) {
        const float x = (float(i) - float(Title.size() - 1) / 2) * LetterPitch;
        letters.push_back(
            kit::Label(surface, std::string(1, Title[i]), kit::At(x, TitleHeight, 220, 260), 200, palette::Slime).Owner());
    }

    return [=](float seconds) {
        const auto pop = [&](float start, float length) {
            return tween::Evaluate(Ease::OutBack, InverseLerp(start, start + length, seconds));
        };
        rays->SetLocalScale(pop(0.1f, 0.7f)).SetLocalEuler({0, 0, -40 * pop(0, FilmSeconds)});
        alien->SetLocalScale(pop(0, 0.5f)).SetLocalEuler({0, 0, 25 * (1 - pop(0.1f, 0.7f))});
        for (size_t i = 0; i < letters.size(); ++i) letters[i]->SetLocalScale(pop(0.5f + 0.09f * float(i), 0.35f));
    };
}

/// The logo over a progress bar, whose fill is returned.
Image& AddLoadingScreen(GameObject& screen) {
    AddSky(screen);
    StageLogo(screen)(FilmSeconds);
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
    logo.videoPlayer->clip = {FilmSeconds, StageLogo};
    logo.videoPlayer->surface = logo.videoTexture;

    logo.finalLogoCanvas = kit::Group(canvas, "Logo");
    logo.finalLogo = logo.finalLogoCanvas->Owner();
    StageLogo (*logo.finalLogo)(FilmSeconds);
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
