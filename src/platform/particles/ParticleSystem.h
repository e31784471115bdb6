#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/canvas/CanvasPainter.h"
#include "platform/core/Curve.h"
#include "platform/core/Random.h"
#include "platform/particles/ColorRamp.h"
#include "platform/particles/ParticlePicture.h"
#include "platform/scene/Component.h"

/// A number that each particle draws anew between two bounds, or a fixed one.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}
};

/// Where particles are born and which way they set off, in the emitter's own space.
struct EmitterShape {
    enum class Kind { Sphere, Hemisphere, Cone, Circle, Ring, Box };

    Kind kind = Kind::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 size = {};

    /// Outwards in every direction.
    static EmitterShape Sphere(float radius = 0) { return {Kind::Sphere, radius}; }
    /// Outwards and up.
    static EmitterShape Hemisphere(float radius = 0) { return {Kind::Hemisphere, radius}; }
    /// Up (+y), at most `angle` degrees off the axis.
    static EmitterShape Cone(float angle, float radius = 0) { return {Kind::Cone, radius, angle}; }
    /// Outwards in the x-y plane, which is that of a canvas.
    static EmitterShape Circle(float radius = 0) { return {Kind::Circle, radius}; }
    /// From the rim of a level circle, outwards and `rise` degrees up.
    static EmitterShape Ring(float radius, float rise = 0) { return {Kind::Ring, radius, rise}; }
    /// Up (+y), from anywhere in the box.
    static EmitterShape Box(Vec3 size) { return {Kind::Box, 0, 0, size}; }
};

/// A number of particles born together, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleFacing {
    Camera,
    Velocity,  ///< faces the camera, with its top pointing where it flies
    Ground,    ///< lies flat
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// A live particle. Position and velocity are in world space, or in the emitter's when `localSpace` is set.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flipPhase = 0;
    Color color;
};

/// Emits, moves and draws small flat pictures. Under a canvas it is drawn in order with the canvas's images, elsewhere
/// in the world. Lengths, speeds and gravity follow the object's scale, so an effect made for the world suits a canvas
/// at a scale of about 100. A system that is not playing costs nothing; deactivating its object clears it.
class ParticleSystem : public Component, public CanvasDrawable {
public:
    // Emission
    float duration = 1;
    bool loop = false;
    /// Starts whenever its object becomes active.
    bool playOnEnable = false;
    /// Particles a second.
    float emissionRate = 0;
    /// Particles for each unit that the emitter travels.
    float emissionOverDistance = 0;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 256;
    EmitterShape shape;

    // A particle at its birth
    FloatRange lifetime = 1;
    FloatRange startSpeed = 1;
    /// The width of its picture.
    FloatRange startSize = 0.3f;
    FloatRange startRotation = 0;
    /// Degrees a second.
    FloatRange spin = 0;
    Color startColor;
    /// When not empty, each particle takes one of these, multiplied by `startColor`.
    std::vector<Color> palette;

    // Over its life
    /// Gravity is the world's times both of these.
    float gravityModifier = 0;
    float gravityModifierMultiplier = 1;
    /// How fast it loses speed, per second.
    float drag = 0;
    /// A factor on the size, over 0..1 of the lifetime.
    Curve sizeOverLife = Curve::Constant(1);
    ColorRamp colorOverLife;
    /// Turns a second about its own upright axis, as a coin or a scrap of paper tumbles.
    float flipRate = 0;
    /// Live particles move with the emitter.
    bool localSpace = false;
    bool useUnscaledTime = false;

    // Look
    ParticlePicture picture = ParticlePicture::Glow;
    /// When set, drawn in place of `picture`.
    std::shared_ptr<const Sprite> sprite;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Height over width.
    float aspect = 1;
    /// Adds light to what lies behind it.
    bool additive = false;

    /// Starts a cycle, firing the bursts at time 0 at once, so one system can be moved and played several times in a
    /// frame. Live particles stay. A looping system that is emitting goes on as it is. "Children" are all systems on
    /// active objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
    void Clear(bool withChildren = true);
    /// Adds particles now, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or some particle is still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }
    /// They may be changed in place; one whose remaining lifetime is set to 0 is gone by the end of the frame.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }

private:
    friend class ParticleWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(CanvasPainter& painter) override;

    template <class F> void WithFamily(bool withChildren, F&& act);
    void BeginCycle();
    /// Has it moved and drawn from now on; false when it is switched off.
    bool Wake();
    void Simulate();
    void Advance(float seconds);
    void EmitDue(float seconds);
    void FireBursts(float after, float upTo);
    void Spawn(Vec3 emitterOffset);
    Vec3 Gravity() const;

    std::vector<Particle> particles;
    /// Its own numbers, so that effects never change the course of the game.
    RandomGenerator random;
    Vec3 lastPosition;
    float lastTurn = 0;
    float cycleTime = 0;
    float owedParticles = 0;
    bool emitting = false;
};
