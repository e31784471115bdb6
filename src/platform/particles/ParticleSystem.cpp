/*
 * Runs one emitter's cycle and its particles. `Play`, or becoming active, leads to `BeginCycle`,
 * which registers the system through `Wake`; after that `Simulate` moves the living and then emits
 * what has fallen due. Steady emission calls `Spawn` directly and bursts go through `Emit`, both
 * within `maxParticles`. Particles in world space take the emitter's position and scale at birth,
 * whereas local ones stay in its space until their quads are built.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleGeometry.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float GravityStrength = 9.81f;
// A floor for lifetimes and cycles, which are both divided by: the first for a particle's age as a
// share, the second for the remainder on looping.
constexpr float ShortestTime = 0.01f;
/// Each particle sets off about this far round from the last, so that even a small burst goes all ways.
constexpr float GoldenAngle = 2.4f;

float Pick(RandomGenerator& random, FloatRange range) { return random.Range(range.min, range.max); }

Ray PickStart(RandomGenerator& random, const EmitterShape& shape, float turn) {
    const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
    // The square root spreads births evenly over a disc. Without it they would crowd the centre,
    // as half of them would fall within half the radius, which holds a quarter of the area.
    const float offCenter = shape.radius * std::sqrt(random.Value());
    switch (shape.kind) {
        case EmitterShape::Kind::Sphere:
        case EmitterShape::Kind::Hemisphere: {
            // Equal steps in height cut equal areas from a sphere, so an even height gives even
            // directions, with no crowding at the poles.
            const float height = random.Range(shape.kind == EmitterShape::Kind::Hemisphere ? 0.f : -1.f, 1.f);
            const Vec3 direction = outwards * std::sqrt(1 - height * height) + vec::Up * height;
            return {direction * offCenter, direction};
        }
        case EmitterShape::Kind::Cone: {
            // As with the disc, the root keeps directions from bunching around the axis.
            const float tilt = shape.angle * Deg2Rad * std::sqrt(random.Value());
            return {outwards * offCenter, outwards * std::sin(tilt) + vec::Up * std::cos(tilt)};
        }
        case EmitterShape::Kind::Circle: {
            const Vec3 direction(outwards.x, outwards.z, 0);
            return {direction * offCenter, direction};
        }
        case EmitterShape::Kind::Ring: {
            const float rise = shape.angle * Deg2Rad;
            return {outwards * shape.radius, outwards * std::cos(rise) + vec::Up * std::sin(rise)};
        }
        case EmitterShape::Kind::Box:
            return {shape.size * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f), vec::Up};
    }
    return {};
}

}  // namespace

void ParticleSystem::Awake() { random = RandomGenerator(uint64_t(InstanceId())); }

void ParticleSystem::OnEnable() {
    if (playOnEnable) BeginCycle();
}

// Without the children, which are left to their own `OnDisable`.
void ParticleSystem::OnDisable() { Stop(false, ParticleStop::StopEmittingAndClear); }

void ParticleSystem::Draw(CanvasPainter& painter) {
    if (!particles.empty()) PaintQuads(painter, QuadsOf(*this, ViewAxes::OfCanvas(Owner())), SpriteOf(*this), additive);
}

template <class F> void ParticleSystem::WithFamily(bool withChildren, F&& act) {
    if (!withChildren) return act(*this);
    for (Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) act(*system);
}

void ParticleSystem::Play(bool withChildren) {
    WithFamily(withChildren, [](ParticleSystem& system) { system.BeginCycle(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
    WithFamily(withChildren, [](ParticleSystem& system) { system.emitting = false; });
    // Otherwise the living ones stay and age until their time is up.
    if (how == ParticleStop::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
    WithFamily(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (!Wake()) return;
    // What exceeds the limit is dropped, not saved for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn({});
}

bool ParticleSystem::Wake() {
    if (!IsEnabled() || !Owner().IsActiveInHierarchy()) return false;
    // A cycle with a burst at 0 comes through here twice, once from `BeginCycle` and once from
    // `Emit`, so `Add` meets systems that it already holds.
    ParticleWorld::Get().systems.Add(*this);
    return true;
}

void ParticleSystem::BeginCycle() {
    // A system that does not loop starts its cycle over even while emitting.
    if ((loop && emitting) || !Wake()) return;
    emitting = true;
    cycleTime = 0;
    owedParticles = 0;
    // Otherwise a move made between two plays would count as travel and lay particles along it.
    lastPosition = Owner().Position();
    FireBursts(-1, 0);
}

// `after` is excluded and `upTo` included, so a burst that falls on the border of two frames fires
// once. An `after` of -1 lets bursts at time 0 through.
void ParticleSystem::FireBursts(float after, float upTo) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time > after && burst.time <= upTo) Emit(burst.count);
}

void ParticleSystem::Simulate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes first, so that the newly born are first seen where they were born and with
    // their whole lifetime.
    Advance(seconds);
    if (emitting) EmitDue(seconds);
}

Vec3 ParticleSystem::Gravity() const {
    const float strength = GravityStrength * gravityModifier * gravityModifierMultiplier;
    if (strength == 0) return {};
    const Vec3 down = -ViewAxes::OfCanvas(Owner()).up;
    // In local space the scale is left out, because the emitter's transform applies it when the
    // quads are built. At a scale of 100, full gravity in world space is 981 units per second
    // squared.
    return strength * (localSpace ? Owner().InverseTransformDirection(down) : down * EffectScale(Owner()));
}

void ParticleSystem::Advance(float seconds) {
    const Vec3 fall = Gravity() * seconds;
    // Exponential, so that the loss does not depend on the frame rate: two steps of half a second
    // keep the same share as one of a whole second.
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + fall) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float cycle = std::max(duration, ShortestTime);
    const Vec3 way = Owner().Position() - lastPosition;
    lastPosition += way;
    // Without a loop, time past the end of the cycle earns nothing, so a rate of 10 over 1 second
    // owes 10 particles however long the last frame is.
    owedParticles += emissionRate * (loop ? seconds : std::min(seconds, cycle - cycleTime));
    // Travel is measured in the effect's own units: at a scale of 100, moving 50 counts as 0.5. A
    // scale of 0 would divide by zero.
    if (const float scale = EffectScale(Owner()); scale > 0) owedParticles += emissionOverDistance * Length(way) / scale;

    // Births are spread along the emitter's way, so that a fast one leaves a line and not clumps.
    const int due = FloorToInt(owedParticles);
    // The fraction carries over: at 30 a second and 60 frames a second, half a particle is owed
    // per frame and one is born every other frame. All that was due is taken off even if the limit
    // holds some back, so no flood follows later.
    owedParticles -= float(due);
    const int count = std::min(due, maxParticles - ParticleCount());
    // Four births sit at 0, 1/4, 1/2 and 3/4 of the way back to the last position. Local particles
    // ignore the offset.
    for (int i = 0; i < count; ++i) Spawn(-way * (float(i) / float(count)));

    FireBursts(cycleTime, std::min(cycleTime + seconds, cycle));
    cycleTime += seconds;
    if (cycleTime < cycle) return;
    emitting = loop;
    cycleTime = std::fmod(cycleTime, cycle);
    // Fires the bursts of the new cycle's opening part. With a cycle of 1, a step from 0.95 to
    // 1.05 covers bursts up to 1 above, and here those from 0 to 0.05.
    if (loop) FireBursts(-1, cycleTime);
}

void ParticleSystem::Spawn(Vec3 emitterOffset) {
    lastTurn = Repeat(lastTurn + GoldenAngle + random.Range(-0.2f, 0.2f), 2 * Pi);
    const Ray start = PickStart(random, shape, lastTurn);
    Particle particle;
    particle.position = start.origin;
    particle.velocity = start.direction * Pick(random, startSpeed);
    particle.remainingLifetime = particle.startLifetime = std::max(Pick(random, lifetime), ShortestTime);
    particle.size = Pick(random, startSize);
    particle.rotation = Pick(random, startRotation);
    particle.spin = Pick(random, spin);
    particle.flipPhase = random.Value();
    particle.color = palette.empty() ? startColor : startColor * palette[size_t(random.Range(0, int(palette.size())))];
    // Local particles skip this, since `QuadsOf` applies the emitter's transform and scale to them
    // in each frame.
    if (!localSpace) {
        const float scale = EffectScale(Owner());
        particle.position = Owner().TransformPoint(particle.position) + emitterOffset;
        particle.velocity = Owner().TransformDirection(particle.velocity) * scale;
        particle.size *= scale;
    }
    // This may move the whole list in memory, so a span from `Particles` must not be kept across
    // an `Emit`.
    particles.push_back(particle);
}
