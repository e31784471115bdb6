#pragma once

class Scene;

namespace content {

/// The fog manager, and the environment manager with its five places.
void AddEnvironments(Scene& scene);

}  // namespace content
