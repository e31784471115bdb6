/*
 * Shows the shared particle effects twice over, as a grid in the world and as a pair on a screen
 * canvas. Each of the two groups has a Replay at its root, which restarts the particle systems
 * below it, so the effects need no timers of their own. Orbit keeps the two trails moving, since a
 * trail shows only behind something that moves.
 */
#include "content/effects/Effects.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Time.h"
#include "samples/Sample.h"

namespace {

/// Plays every effect below it again and again.
class Replay : public Component {
    void Start() override { StartRoutine(PlayForever()); }

    Routine PlayForever() {
        for (;;) {
            // The systems are looked up anew in each round, so those added or removed in between
            // are taken into account.
            for (Ref<ParticleSystem> system : GetComponentsInChildren<ParticleSystem>()) system->Play(false);
            co_await Seconds(1.5f);
        }
    }
};

/// Swings its object round its parent.
class Orbit : public Component {
public:
    // In the parent's units: 1 suits the world, while the canvas sample sets 120.
    float radius = 1;

private:
    void Update() override {
        // 6 radians per second, a little over one second for a turn.
        const float angle = float(Time::Now()) * 6;
        // Replaces the local position and does not add to it, so an offset for the whole circle
        // belongs on the parent.
        Owner().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
};

void AddWorldEffects(Scene& scene) {
    GameObject& root = scene.CreateObject("Effects");
    root.Add<Replay>();
    // Each call gives the next place in a grid of three columns, counting in the lambda's own
    // index. Place 4 gives x = 4 % 3 * 3 - 3 = 0 and z = 4 / 3 * 4 = 4. The nine effects below
    // fill three rows.
    auto next = [&, index = 0]() mutable -> GameObject& {
        const int place = index++;
        return root.CreateChild("Place", Vec3(place % 3 * 3 - 3, 0.6f, place / 3 * 4));
    };
    content::AddPuff(next());
    content::AddSparkleBurst(next(), Color::Hex(0xFFD93D));
    content::AddSlimeSplash(next(), Color::Hex(0x7BD84A));
    content::AddGlassBurst(next());
    content::AddCoinBurst(next());
    content::AddImpact(next(), Color::Hex(0xFF9F1C));
    content::AddShockRing(next(), Color::Hex(0x38A1F3), ParticleFacing::Ground);
    content::AddSmoke(next(), Color::Grey);
    content::AddTwinkle(next(), Color::Hex(0xE255D9));
    content::AddTrail(root.CreateChild("Comet", {0, 2, 12}), Color::Hex(0xFF5A5F), 0.6f, 0.6f).Owner().Add<Orbit>();
}

void AddCanvasEffects(Scene& scene) {
    GameObject& canvas = Canvas::AddScreen(scene.CreateObject("Canvas")).Owner();
    canvas.Add<Replay>();
    content::AddConfetti(canvas.CreateChild("Fountain", {-250, 350, 0}), content::CanvasEffectScale / 2);
    content::AddTrail(canvas.CreateChild("Comet", {280, 700, 0}), Color::White, 50, 0.6f).Owner().Add<Orbit>().radius = 120;
}

const Sample particles("particles", "The shared effects and trails, in the world and on a canvas", [](Scene& scene) {
    AddSampleCamera(scene, {0, 11, -10}, {0, 1, 5});
    AddSampleGround(scene);
    AddWorldEffects(scene);
    AddCanvasEffects(scene);
});

}  // namespace
