/*
 * Turns live particles and trail points into textured quads in world space, and paints them. A
 * pair of view axes says which world directions show as right and up; particle quads turn that
 * pair by rotation or flight, trail quads by the line through neighbouring points. Both kinds list
 * their corners from the lower left by way of the upper left, so one painting routine serves them.
 */
#include "platform/particles/ParticleGeometry.h"

#include "platform/canvas/Canvas.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/render/Sprite.h"

namespace {

/// A tumbling particle is never quite edge-on, or it would flicker.
constexpr float ThinnestFlip = 0.12f;

// Counterclockwise as seen: at 90 degrees, right becomes the old up, and up becomes the old left.
ViewAxes Turned(const ViewAxes& axes, float radians) {
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {axes.right * cosine + axes.up * sine, axes.up * cosine - axes.right * sine};
}

/// The axes turned so that up is the way in which `direction` shows.
ViewAxes Along(const ViewAxes& axes, Vec3 direction) {
    // Positive angles swing up towards the left, hence the minus: a direction along right needs
    // -90 degrees.
    return Turned(axes, std::atan2(-Dot(direction, axes.right), Dot(direction, axes.up)));
}

// Facing along the velocity replaces the particle's own rotation, while the other cases apply it.
// Ground starts from the world's axes, so there the view plays no part.
ViewAxes AxesOf(const ParticleSystem& system, const Particle& particle, const ViewAxes& view) {
    switch (system.facing) {
        case ParticleFacing::Velocity:
            return Along(view, system.localSpace ? system.Owner().TransformDirection(particle.velocity) : particle.velocity);
        case ParticleFacing::Ground: return Turned({vec::Right, vec::Forward}, particle.rotation * Deg2Rad);
        default: return Turned(view, particle.rotation * Deg2Rad);
    }
}

}  // namespace

ViewAxes ViewAxes::OfCanvas(const GameObject& object) {
    const Ref<Canvas> canvas = Canvas::Of(object);
    return canvas ? ViewAxes{canvas->Owner().Right(), canvas->Owner().Up()} : ViewAxes{vec::Right, vec::Up};
}

// Taken from x alone, since one factor has to serve lengths in all directions. The absolute value
// keeps sizes positive on a mirrored object.
float EffectScale(const GameObject& object) { return std::abs(object.WorldScale().x); }

const Sprite& SpriteOf(const ParticleSystem& system) { return system.sprite ? *system.sprite : SpriteOf(system.picture); }

const Sprite& TrailSprite() { return SpriteOf(ParticlePicture::Streak); }

std::vector<CanvasQuad> QuadsOf(const ParticleSystem& system, const ViewAxes& view) {
    const Rect uv = SpriteOf(system).uv;
    // `Spawn` has already scaled the particles that are kept in world space; scaling them here too
    // would count it twice.
    const float scale = system.localSpace ? EffectScale(system.Owner()) : 1;
    std::vector<CanvasQuad> quads;
    quads.reserve(system.Particles().size());
    for (const Particle& particle : system.Particles()) {
        // The lifetime may have been set to 0 from outside since `Advance` last removed the dead.
        if (particle.remainingLifetime <= 0) continue;
        const float age = particle.startLifetime - particle.remainingLifetime;
        const float life = age / particle.startLifetime;
        const float halfSize = particle.size * system.sizeOverLife.Evaluate(life) * scale / 2;
        // One turn shows the full width twice. At a rate of 1 and a phase of 0, the picture is
        // full at age 0, edge-on at 0.25 and full again at 0.5.
        const float flip = system.flipRate == 0 ? 1 : std::abs(std::cos(2 * Pi * (particle.flipPhase + age * system.flipRate)));
        const ViewAxes axes = AxesOf(system, particle, view);
        const Vec3 right = axes.right * halfSize * std::max(flip, ThinnestFlip);
        const Vec3 up = axes.up * halfSize * system.aspect;
        const Vec3 center = system.localSpace ? system.Owner().TransformPoint(particle.position) : particle.position;
        const Color color = particle.color * system.colorOverLife.Evaluate(life);
        quads.push_back({{{center - right - up, uv.min, color},
                          {center - right + up, {uv.min.x, uv.max.y}, color},
                          {center + right + up, uv.max, color},
                          {center + right - up, {uv.max.x, uv.min.y}, color}}});
    }
    return quads;
}

std::vector<CanvasQuad> QuadsOf(const TrailRenderer& trail, const ViewAxes& view) {
    const auto& points = trail.Points();
    std::vector<CanvasQuad> quads;
    if (points.size() < 2) return quads;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1].position, points[i].position);

    // Every point shows the same line across the middle of the picture.
    const Rect uv = TrailSprite().uv;
    const float halfWidth = trail.width * EffectScale(trail.Owner()) / 2;
    float travelled = 0;
    CanvasVertex lastLeft, lastRight;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 here = points[i].position;
        // Points run from newest to oldest. The direction spans both neighbours, with the point
        // itself standing in at either end, so the ribbon's edge at a joint lies between the two
        // segments' own.
        const Vec3 newer = points[i > 0 ? i - 1 : i].position, older = points[std::min(i + 1, points.size() - 1)].position;
        travelled += Distance(newer, here);
        // A share of the length, not of the count: three points that lie 1 and then 3 units apart
        // get 0, 0.25 and 1.
        const float share = InverseLerp(0, length, travelled);
        const Vec3 across = Along(view, newer - older).right * halfWidth * trail.widthOverLength.Evaluate(share);
        const Color color = trail.color * trail.colorOverLength.Evaluate(share);
        const CanvasVertex left{here - across, {uv.min.x, uv.Center().y}, color};
        const CanvasVertex right{here + across, {uv.max.x, uv.Center().y}, color};
        // The newer edge is reused from the last round, so bends leave no gap, and n points give n
        // - 1 quads.
        if (i > 0) quads.push_back({left, lastLeft, lastRight, right});
        lastLeft = left;
        lastRight = right;
    }
    return quads;
}

void PaintQuads(CanvasPainter& painter, const std::vector<CanvasQuad>& quads, const Sprite& sprite, bool additive) {
    Brush brush = Brush::Of(sprite);
    brush.additive = additive;
    for (const CanvasQuad& quad : quads) painter.PaintWorld(quad, brush);
}
