#pragma once

#include "platform/core/Roster.h"
#include "platform/core/System.h"

class GameObject;
class ParticleSystem;
class RenderQueue;
class TrailRenderer;

/// Moves the particle systems that are playing and the trails that are enabled, and draws those that are on no canvas.
class ParticleWorld : public System<ParticleWorld> {
public:
    Roster<ParticleSystem> systems;
    Roster<TrailRenderer> trails;

    void Run(Phase phase) override;
    void Submit(RenderQueue& queue);

private:
    /// Holds the one renderer through which cameras see it all.
    Ref<GameObject> stage;
};
