/*
 * Steps particle effects in the effects phase and turns them into textured quads whenever a render
 * queue asks for them. `Run` advances the systems and trails in the two rosters and creates the
 * stage object, whose renderer hands each queue on to `Submit`. `Submit` builds its quads along
 * the right and up axes of that queue's view and takes the effects as const. Effects on a canvas
 * are stepped here too, but `Submit` passes over them.
 */
#include "platform/particles/ParticleWorld.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Assets.h"
#include "platform/particles/ParticleGeometry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

namespace {

/// Effects lie over all other blended things. An order for each kind of blending keeps each in one batch.
constexpr int CoveringOrder = 20;
constexpr int AdditiveOrder = 21;
constexpr int SpriteOrder = 22;

class ParticleRenderer : public Renderer {
public:
    void Submit(RenderQueue& queue) override { ParticleWorld::Get().Submit(queue); }
};

const Material& MaterialFor(Blend blend) {
    return *Assets::Cached<Material>(fmt::format("particles/{}", int(blend)), [&] { return Material::Sprites(blend); });
}

void SubmitQuads(RenderQueue& queue, const std::vector<CanvasQuad>& quads, const Sprite& sprite, bool additive) {
    if (quads.empty()) return;
    std::vector<StreamVertex> vertices;
    vertices.reserve(quads.size() * 4);
    // Starts at a real corner: a box that began at the origin would stretch from there to the
    // effect and pass the visibility test too often.
    Bounds bounds{quads[0][0].position, quads[0][0].position};
    for (const CanvasQuad& quad : quads) {
        for (const CanvasVertex& corner : quad) {
            vertices.push_back({corner.position, corner.color, corner.uv, {}, {}});
            bounds.Encapsulate(corner.position);
        }
    }
    if (!queue.IsVisible(bounds)) return;

    // Told by texture alone: a sprite on the Glow picture's texture sorts at 20, or 21 when
    // additive, and one on another texture at 22 whatever its blending.
    const bool isBuiltIn = sprite.texture == SpriteOf(ParticlePicture::Glow).texture;
    DrawOptions options;
    options.sortingOrder = !isBuiltIn ? SpriteOrder : additive ? AdditiveOrder : CoveringOrder;
    options.texture = sprite.texture.get();
    // Additive wins over a premultiplied sprite.
    queue.DrawQuads(vertices,
                    MaterialFor(additive               ? Blend::Additive
                                : sprite.premultiplied ? Blend::Premultiplied
                                                       : Blend::Alpha),
                    options);
}

}  // namespace

void ParticleWorld::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    if (!stage) {
        stage = Scenes::Persistent().CreateObject("Particles");
        stage->Add<ParticleRenderer>();
    }
    systems.ForEach([&](ParticleSystem& system) {
        system.Simulate();
        // A system that has stopped leaves after its last step.
        if (!system.IsPlaying()) systems.Remove(system);
    });
    trails.ForEach([](TrailRenderer& trail) { trail.Simulate(); });
}

void ParticleWorld::Submit(RenderQueue& queue) {
    const ViewAxes axes{queue.View().right, queue.View().up};
    systems.ForEach([&](const ParticleSystem& system) {
        if (!Canvas::Of(system.Owner())) SubmitQuads(queue, QuadsOf(system, axes), SpriteOf(system), system.additive);
    });
    trails.ForEach([&](const TrailRenderer& trail) {
        if (!Canvas::Of(trail.Owner())) SubmitQuads(queue, QuadsOf(trail, axes), TrailSprite(), trail.additive);
    });
}
