#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Scene.h"

class Camera;

/// A small scene that shows one part of the engine. It registers itself:
///
///     const Sample shapes("shapes", "The mesh kit", [](Scene& scene) { ... });
class Sample {
public:
    Sample(std::string name, std::string description, std::function<void(Scene&)> build);

    static const std::map<std::string, const Sample*>& All();
    /// Asks for the named sample's scene, which wakes at the end of the next frame. Throws when there is none.
    static void Load(const std::string& name);

    const std::string description;
    const std::function<void(Scene&)> build;
};

Camera& AddSampleCamera(Scene& scene, Vec3 position, Vec3 lookAt);
/// A chequered floor at y = 0, in squares of 2 units.
void AddSampleGround(Scene& scene);
