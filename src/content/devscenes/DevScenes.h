#pragma once

#include <span>

#include "platform/core/Color.h"
#include "platform/scene/Scene.h"

class Camera;

/// The scenes that developer mode opens from the overlay.
namespace content {

struct DevScene {
    const char* name;
    void (*build)(Scene&);
    /// It is loaded beside the running game, not in its place.
    bool joinsGame = false;
    /// It is framed for the whole screen, and not for the part above the overlay's panel.
    bool fillsScreen = false;
};

std::span<const DevScene> DevScenes();
void RegisterDevScenes();
/// Its object "Tools" goes into the inspector.
void OpenDevScene(const DevScene& scene);
/// Switches the overlay on, with a command for each scene.
void StartDeveloperMode();

// What the scenes are built with.

/// Settings, input, a long chequered floor, and a camera that looks at `focus`.
Camera& AddStage(Scene& scene, Vec3 eye, Vec3 focus);
GameObject& AddBlock(GameObject& parent, std::string name, Vec3 position, Vec3 size, Color color);

void BuildGameTools(Scene& scene);
void BuildLimbBench(Scene& scene);
void BuildTestBody(Scene& scene);
void BuildHumanoidIk(Scene& scene);
void BuildFrameworkExamples(Scene& scene);
void BuildPoolTest(Scene& scene);
void BuildTouchMarkers(Scene& scene);

}  // namespace content
