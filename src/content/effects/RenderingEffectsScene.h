#pragma once

class Scene;

namespace content {

/// A test scene with a camera of its own: a pond with floating things, a sloshing flask, ropes and gradients.
void BuildRenderingEffectsScene(Scene& scene);

}  // namespace content
