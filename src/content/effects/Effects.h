#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/GameObject.h"

/// Shared particle effects. Each adds a child to `parent` and returns its main system, at rest until `Play`, with any
/// further layers as that system's children. At `scale` 1 an effect is about two units across.
namespace content {

/// The scale at which an effect is about 200 layout units across on a canvas.
inline constexpr float CanvasEffectScale = 100;

/// An empty system on a new child, for an effect of one's own.
ParticleSystem& AddParticles(GameObject& parent, std::string name, float scale = 1);

/// A ring of dust or smoke.
ParticleSystem& AddPuff(GameObject& parent, Color color = Color::White, float scale = 1);
/// A flash with stars and glints flying out.
ParticleSystem& AddSparkleBurst(GameObject& parent, Color color = Color::White, float scale = 1);
/// Glints that twinkle within `radius` until stopped.
ParticleSystem& AddTwinkle(GameObject& parent, Color color = Color::White, float radius = 1, float scale = 1);
/// A short flash with sparks, for a blow or a shot.
ParticleSystem& AddImpact(GameObject& parent, Color color = Color::White, float scale = 1);
/// One ring that widens and fades: on the ground, or facing the camera.
ParticleSystem& AddShockRing(GameObject& parent, Color color, ParticleFacing facing, float scale = 1);
/// Glossy drops thrown up and falling back.
ParticleSystem& AddSlimeSplash(GameObject& parent, Color color, float scale = 1);
/// A fountain of tumbling paper, about eight units high.
ParticleSystem& AddConfetti(GameObject& parent, float scale = 1);
/// Splinters and glints.
ParticleSystem& AddGlassBurst(GameObject& parent, float scale = 1);
/// Tumbling gold coins.
ParticleSystem& AddCoinBurst(GameObject& parent, float scale = 1);
/// Smoke that rises until stopped.
ParticleSystem& AddSmoke(GameObject& parent, Color color, float scale = 1);
/// A ribbon behind a new child of `parent`.
TrailRenderer& AddTrail(GameObject& parent, Color color, float width, float seconds);

/// Lets an effect and all its layers run while the game is paused.
ParticleSystem& OnUnscaledTime(ParticleSystem& effect);

}  // namespace content
