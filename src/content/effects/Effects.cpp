/*
 * Builds ready-made particle effects as child objects. A one-shot effect starts from a common
 * burst helper and then overwrites whatever makes it look different, so later assignments win. The
 * two looping effects skip that helper and set an emission rate instead. Extra layers hang under
 * the main system's own object, which gives them its scale and lets one walk over the children
 * reach the whole effect.
 */
#include "content/effects/Effects.h"

namespace content {
namespace {

constexpr Color Gold = Color::Hex(0xFFC629);
constexpr Color GlassBlue = Color::Hex(0xCDEFFF);

// Keys are pairs of life fraction and size factor. The first key sits at `from`, not at 0, so full
// size before it relies on the curve holding its first value; with 0.5, a particle at 0.75 of its
// life is at half size.
Curve Shrinking(float from = 0.5f) { return Curve::Linear({{from, 1}, {1, 0}}); }
Curve Popping() { return Curve::Linear({{0, 0.2f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0}}); }
// Ends at full size, so each system that uses it also fades its colour; otherwise the particle
// would vanish at its largest.
Curve Swelling() { return Curve::Linear({{0, 0.2f}, {0.2f, 0.65f}, {0.5f, 0.9f}, {1, 1}}); }

/// A system that throws `count` particles at once.
ParticleSystem& AddBurst(GameObject& parent, std::string name, ParticlePicture picture, int count, Color color, float scale = 1) {
    ParticleSystem& burst = AddParticles(parent, std::move(name), scale);
    burst.duration = 0.1f;
    burst.bursts = {{0, count}};
    burst.picture = picture;
    burst.startColor = color;
    return burst;
}

// Overwrites both rotation fields, so call it instead of setting them. The spin range runs through
// zero, so particles turn either way: 240 over a life of 0.8 seconds gives at most 192 degrees.
void Tumble(ParticleSystem& system, float degreesASecond) {
    system.startRotation = {0, 360};
    system.spin = {-degreesASecond, degreesASecond};
}

void AddFlash(GameObject& parent, Color color, float size) {
    // The mix goes 60% of the way to white, so a channel at 0 comes to 0.6. Scale stays at 1,
    // because callers pass the main system's object, which already carries it; an effect at 2
    // would otherwise get a flash at 4.
    ParticleSystem& flash = AddBurst(parent, "Flash", ParticlePicture::Glow, 1, Lerp(color, Color::White, 0.6f).WithAlpha(0.8f));
    flash.lifetime = 0.22f;
    flash.startSpeed = 0;
    flash.startSize = size;
    flash.sizeOverLife = Swelling();
    flash.colorOverLife = ColorRamp::FadeOut(0.3f);
}

void AddGlints(GameObject& parent, int count, float speed) {
    ParticleSystem& glints = AddBurst(parent, "Glints", ParticlePicture::Sparkle, count, Color::White);
    glints.shape = EmitterShape::Sphere(0.4f);
    glints.lifetime = {0.35f, 0.7f};
    // `speed` is the top of the range: 5 gives about 1.67 to 5. It is a float, so a whole number
    // from the caller isn't cut by the division.
    glints.startSpeed = {speed / 3, speed};
    glints.startSize = {0.3f, 0.55f};
    glints.drag = 4;
    glints.sizeOverLife = Popping();
}

}  // namespace

// Scale goes on the new child and not on the parent, so effects of different sizes can share a
// parent.
ParticleSystem& AddParticles(GameObject& parent, std::string name, float scale) {
    return parent.CreateChild(std::move(name)).SetLocalScale(scale).Add<ParticleSystem>();
}

ParticleSystem& AddPuff(GameObject& parent, Color color, float scale) {
    ParticleSystem& puff = AddBurst(parent, "Puff", ParticlePicture::Puff, 10, color, scale);
    puff.shape = EmitterShape::Ring(0.25f, 20);
    puff.lifetime = {0.4f, 0.65f};
    puff.startSpeed = {2.5f, 4.5f};
    puff.startSize = {0.6f, 0.95f};
    puff.startRotation = {-30, 30};
    puff.drag = 5;
    puff.gravityModifier = -0.25f;
    puff.sizeOverLife = Popping();
    puff.colorOverLife = ColorRamp::FadeOut(0.6f);
    return puff;
}

ParticleSystem& AddSparkleBurst(GameObject& parent, Color color, float scale) {
    ParticleSystem& stars = AddBurst(parent, "SparkleBurst", ParticlePicture::Star, 12, color, scale);
    stars.shape = EmitterShape::Sphere(0.2f);
    stars.lifetime = {0.45f, 0.8f};
    stars.startSpeed = {4, 7};
    stars.startSize = {0.25f, 0.45f};
    stars.drag = 4.5f;
    stars.sizeOverLife = Shrinking();
    Tumble(stars, 240);
    AddFlash(stars.Owner(), color, 2.6f);
    AddGlints(stars.Owner(), 8, 5);
    return stars;
}

ParticleSystem& AddTwinkle(GameObject& parent, Color color, float radius, float scale) {
    ParticleSystem& twinkle = AddParticles(parent, "Twinkle", scale);
    twinkle.loop = true;
    // Ten a second with an average life of 0.7 seconds keeps about seven glints alive.
    twinkle.emissionRate = 10;
    twinkle.shape = EmitterShape::Sphere(radius);
    twinkle.picture = ParticlePicture::Sparkle;
    twinkle.startColor = color;
    twinkle.lifetime = {0.5f, 0.9f};
    twinkle.startSpeed = {0.05f, 0.3f};
    twinkle.startSize = {0.25f, 0.55f};
    twinkle.sizeOverLife = Curve::Smooth({{0, 0}, {0.4f, 1}, {1, 0}});
    return twinkle;
}

ParticleSystem& AddImpact(GameObject& parent, Color color, float scale) {
    ParticleSystem& sparks = AddBurst(parent, "Impact", ParticlePicture::Streak, 8, color, scale);
    sparks.shape = EmitterShape::Sphere(0.15f);
    sparks.facing = ParticleFacing::Velocity;
    sparks.lifetime = {0.18f, 0.3f};
    sparks.startSpeed = {6, 10};
    sparks.startSize = {0.14f, 0.22f};
    sparks.aspect = 3.5f;
    sparks.drag = 7;
    sparks.sizeOverLife = Shrinking(0.3f);
    AddFlash(sparks.Owner(), color, 1.6f);
    return sparks;
}

ParticleSystem& AddShockRing(GameObject& parent, Color color, ParticleFacing facing, float scale) {
    ParticleSystem& ring = AddBurst(parent, "ShockRing", ParticlePicture::Ring, 1, color, scale);
    ring.facing = facing;
    // Keeps the ring with its object if that moves, as the particle has no speed of its own. Size
    // 2 with the swelling curve runs from 0.4 to 2 units before scaling.
    ring.localSpace = true;
    ring.lifetime = 0.5f;
    ring.startSpeed = 0;
    ring.startSize = 2;
    ring.sizeOverLife = Swelling();
    ring.colorOverLife = ColorRamp::FadeOut(0.3f);
    return ring;
}

ParticleSystem& AddSlimeSplash(GameObject& parent, Color color, float scale) {
    ParticleSystem& drops = AddBurst(parent, "SlimeSplash", ParticlePicture::Blob, 14, color, scale);
    drops.shape = EmitterShape::Cone(65, 0.2f);
    drops.facing = ParticleFacing::Velocity;
    drops.lifetime = {0.4f, 0.7f};
    drops.startSpeed = {3, 6.5f};
    drops.startSize = {0.14f, 0.38f};
    drops.aspect = 1.25f;
    drops.gravityModifier = 1.6f;
    drops.drag = 1;
    drops.sizeOverLife = Shrinking(0.6f);

    // Lasts 0.22 seconds, less than the shortest-lived drop at 0.4, so it marks just the start of
    // the splash.
    ParticleSystem& splat = AddBurst(drops.Owner(), "Splat", ParticlePicture::Puff, 2, color);
    splat.lifetime = 0.22f;
    splat.startSize = {0.8f, 1.1f};
    splat.startRotation = {0, 360};
    splat.sizeOverLife = Popping();
    return drops;
}

ParticleSystem& AddConfetti(GameObject& parent, float scale) {
    ParticleSystem& paper = AddBurst(parent, "Confetti", ParticlePicture::Square, 60, Color::White, scale);
    // The second burst comes at 0.15 seconds, past the helper's duration of 0.1, so the duration
    // has to grow with it. Pushing keeps the first burst: 60 pieces, then 40, make 100.
    paper.duration = 0.3f;
    paper.bursts.push_back({0.15f, 40});
    paper.palette = {Gold, Color::Hex(0xFF5A5F), Color::Hex(0x5BD13F), Color::Hex(0x38A1F3), Color::Hex(0xE255D9), Color::White};
    paper.shape = EmitterShape::Cone(38, 0.3f);
    paper.lifetime = {1.8f, 2.8f};
    paper.startSpeed = {8, 27};
    paper.startSize = {0.18f, 0.28f};
    paper.aspect = 1.6f;
    paper.drag = 2.4f;
    paper.gravityModifier = 0.8f;
    paper.flipRate = 1.3f;
    paper.sizeOverLife = Shrinking(0.8f);
    Tumble(paper, 300);
    return paper;
}

ParticleSystem& AddGlassBurst(GameObject& parent, float scale) {
    ParticleSystem& shards = AddBurst(parent, "GlassBurst", ParticlePicture::Shard, 22, GlassBlue, scale);
    shards.shape = EmitterShape::Hemisphere(0.6f);
    shards.lifetime = {0.5f, 0.9f};
    shards.startSpeed = {2.5f, 6};
    shards.startSize = {0.25f, 0.65f};
    shards.gravityModifier = 1.5f;
    shards.flipRate = 1.5f;
    shards.sizeOverLife = Shrinking(0.7f);
    Tumble(shards, 420);
    AddGlints(shards.Owner(), 6, 5);
    return shards;
}

ParticleSystem& AddCoinBurst(GameObject& parent, float scale) {
    ParticleSystem& coins = AddBurst(parent, "CoinBurst", ParticlePicture::Coin, 10, Gold, scale);
    coins.shape = EmitterShape::Cone(30, 0.2f);
    coins.lifetime = {0.6f, 0.85f};
    coins.startSpeed = {5, 8};
    coins.startSize = {0.35f, 0.5f};
    coins.startRotation = {-25, 25};
    coins.gravityModifier = 1.7f;
    coins.flipRate = 1.4f;
    coins.sizeOverLife = Shrinking(0.75f);
    AddGlints(coins.Owner(), 4, 4);
    return coins;
}

ParticleSystem& AddSmoke(GameObject& parent, Color color, float scale) {
    ParticleSystem& smoke = AddParticles(parent, "Smoke", scale);
    smoke.loop = true;
    // With an average life of 0.9 seconds, about eight puffs overlap at a time.
    smoke.emissionRate = 9;
    smoke.shape = EmitterShape::Cone(15, 0.1f);
    smoke.picture = ParticlePicture::Puff;
    smoke.startColor = color;
    smoke.lifetime = {0.7f, 1.1f};
    smoke.startSpeed = {1.2f, 1.8f};
    smoke.startSize = {0.6f, 0.9f};
    smoke.sizeOverLife = Swelling();
    smoke.colorOverLife = ColorRamp::FadeOut(0.3f);
    Tumble(smoke, 60);
    return smoke;
}

TrailRenderer& AddTrail(GameObject& parent, Color color, float width, float seconds) {
    // The callback captures the arguments by reference, so it has to run before this method
    // returns. The point spacing follows the width: a ribbon 0.4 wide gets a new point after 0.2
    // units of movement.
    return parent.CreateChild("Trail").Add<TrailRenderer>([&](TrailRenderer& trail) {
        trail.color = color;
        trail.width = width;
        trail.minVertexDistance = width / 2;
        trail.time = seconds;
    });
}

ParticleSystem& OnUnscaledTime(ParticleSystem& effect) {
    // Call this after the last layer is added, since a layer added later isn't visited. The same
    // system is handed back, so the call can wrap the one that builds the effect.
    for (Ref<ParticleSystem> layer : effect.GetComponentsInChildren<ParticleSystem>(true)) layer->useUnscaledTime = true;
    return effect;
}

}  // namespace content
