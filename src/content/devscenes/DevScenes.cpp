/*
 * Keeps the table of developer scenes and opens them from overlay commands. RegisterDevScenes
 * enters each build function under its name, and OpenDevScene later loads by that name, so
 * registration has to come first. StartDeveloperMode adds the commands and a listener that selects
 * the "Tools" object of whichever scene has loaded. AddStage and AddBlock are shared by the scene
 * builders.
 */
#include "content/devscenes/DevScenes.h"

#include "content/effects/RenderingEffectsScene.h"
#include "content/flow/FlowContent.h"
#include "content/scenes/Scenes.h"
#include "framework/input/InputManager.h"
#include "game/flow/GameManager.h"
#include "platform/core/Time.h"
#include "platform/overlay/Overlay.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace content {
namespace {

constexpr DevScene AllDevScenes[] = {
    {"Game tools", BuildGameTools, true},
    {"Limb bench", BuildLimbBench},
    {"Test body", BuildTestBody},
    {"Humanoid IK", BuildHumanoidIk},
    {"Framework examples", BuildFrameworkExamples},
    {"Pool test", BuildPoolTest},
    {"Touch markers", BuildTouchMarkers},
    {.name = "Rendering effects", .build = BuildRenderingEffectsScene, .fillsScreen = true},
};

void SelectTools(const Scene& scene) {
    // Looks at root objects only, so a scene must keep its "Tools" object unparented to be found.
    for (GameObject* root : scene.Roots())
        if (root->Name() == "Tools") Overlay::Get().Select(root);
}

void BuildFloor(MeshBuilder& m) {
    // Rows and columns count tiles of 4 units, so the floor spans x from -20 to 20 and z from -20
    // to 400.
    constexpr float Tile = 4;
    for (int row = -5; row < 100; ++row)
        for (int column = -5; column < 5; ++column)
            m.Plane({Tile, Tile})
                .Move(Vec3(column + 0.5f, 0, row + 0.5f) * Tile)
                .Paint(Color::Hex((row + column) & 1 ? 0xD9D2F7 : 0xC9C0F0));
}

}  // namespace

std::span<const DevScene> DevScenes() { return AllDevScenes; }

void RegisterDevScenes() {
    for (const DevScene& scene : AllDevScenes) Scenes::Register(scene.name, scene.build);
}

void OpenDevScene(const DevScene& scene) {
    Overlay::Get().ShowGizmos();
    if (scene.fillsScreen) Overlay::Get().Close();
    // A scene that replaces the game resets the time scale, which the game may have left at
    // another value. One that joins the game leaves time alone, and is selected instead of loaded
    // again when it is already open.
    if (!scene.joinsGame) {
        Time::SetScale(1);
        Scenes::Load(scene.name);
    } else if (Ref<Scene> open = Scenes::Find(scene.name)) {
        SelectTools(*open);
    } else if (GameManager::Find()) {
        Scenes::Load(scene.name, LoadMode::Additive);
    } else {
        Log::Warning("{} needs the game to be running", scene.name);
    }
}

void StartDeveloperMode() {
    Overlay& overlay = Overlay::Get();
    // A second call must stop here, or each command and the listener below would be added twice.
    if (overlay.IsEnabled()) return;
    overlay.Enable();
    // The reference stays valid because the table has static storage.
    for (const DevScene& scene : AllDevScenes) overlay.AddCommand(scene.name, [&scene] { OpenDevScene(scene); });
    overlay.AddCommand("Restart the game", [] {
        Time::SetScale(1);
        StartGameAtLoader();
    });
    // Covers scenes opened through Scenes::Load, which is why OpenDevScene selects the tools
    // itself only for a scene that is already open.
    Scenes::OnLoaded().Add(overlay, [](Scene& scene) { SelectTools(scene); });
}

Camera& AddStage(Scene& scene, Vec3 eye, Vec3 focus) {
    AddSettings(scene);
    scene.CreateObject("InputManager").Add<InputManager>();
    AddMesh(scene.CreateObject("Floor"), CachedMesh("Test floor", BuildFloor), Material::StandardMatte());
    return scene.CreateObject("Camera", eye).LookAt(focus).Add<Camera>();
}

// The position is the centre of the block, so one that stands on the floor needs half its height
// as y: 0.4 for a cube of 0.8.
GameObject& AddBlock(GameObject& parent, std::string name, Vec3 position, Vec3 size, Color color) {
    MeshBuilder block;
    block.Box(size, 0.06f).Paint(color);
    return AddMesh(parent.CreateChild(std::move(name), position), block.Build()).Owner();
}

}  // namespace content
