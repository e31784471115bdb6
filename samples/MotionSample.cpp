/*
 * Registers one sample of tweens and one of physics, both made of cubes from AddCube. The tweens
 * are started once and loop by themselves. In the physics sample, Tosser throws eight crates in a
 * coroutine, and Sensor colours a see-through zone by counting the colliders that enter and leave
 * it.
 */
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "samples/Sample.h"

namespace {

MeshRenderer& AddCube(Scene& scene, Vec3 position, Color color) {
    // The cubes ask for their mesh under one name and differ only in tint and scale, so the recipe
    // must not depend on the arguments.
    MeshRenderer& cube =
        AddMesh(scene.CreateObject("Cube", position), CachedMesh("SampleCube", [](MeshBuilder& m) { m.Box(vec::One, 0.1f); }));
    cube.tint = color;
    AddShadow(cube.Owner(), Vec2(1.6f), 0.6f);
    return cube;
}

/// Throws its body into the air again and again.
class Tosser : public Component {
    void Start() override { StartRoutine(Toss()); }

    // Expects a Rigidbody on the same object, which is why the sample adds the body before this
    // component. Each throw starts again from one fixed point, wherever the crate has ended up.
    Routine Toss() {
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        // The throws work by setting velocities, so the body must be one that the simulation
        // moves.
        body->SetKinematic(false);
        for (;;) {
            Owner().SetPosition({0, 1, 0});
            body->SetVelocity(vec::Up * 8 + Random::InsideUnitSphere() * 3);
            body->SetAngularVelocity(Random::InsideUnitSphere() * 8);
            // The random wait lets the crates, which start together, drift out of step.
            co_await Seconds(Random::Range(3.f, 5.f));
        }
    }
};

/// Glows while something is inside its trigger.
class Sensor : public Component {
    void OnTriggerEnter(Collider&) override { Count(1); }
    void OnTriggerExit(Collider&) override { Count(-1); }

    // Several crates can be inside at once, so a count is kept and not a flag: with two inside,
    // one leaving makes it 1 and the zone stays green. The alpha matches the one that the zone is
    // created with.
    void Count(int change) {
        visitors += change;
        GetComponent<MeshRenderer>()->tint = (visitors > 0 ? Color::Green : Color::Grey).WithAlpha(0.4f);
    }

    int visitors = 0;
};

const Sample tweens("tweens", "Eases side by side, a punch, a shake and a path", [](Scene& scene) {
    AddSampleCamera(scene, {0, 14, -18}, {0, 0, 1});
    AddSampleGround(scene);
    float z = 0;
    // z grows before it is used, so the six cubes stand at 1.5, 3 and so on up to 9.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutSine, Ease::OutBack, Ease::OutElastic, Ease::OutBounce})
        tween::MoveX(AddCube(scene, {-3, 0.5f, z += 1.5f}, Color::Hex(0x38A1F3)).Owner(), 3, 2)
            .SetEase(ease)
            .SetLoops(Tween::Forever);

    tween::PunchScale(AddCube(scene, {-2, 0.5f, -2}, Color::Hex(0xFFC629)).Owner(), Vec3(0.6f), 1, 6).SetLoops(Tween::Forever);
    tween::ShakeRotation(AddCube(scene, {2, 0.5f, -2}, Color::Hex(0xFF5A5F)).Owner(), 1, Vec3(30), 20).SetLoops(Tween::Forever);
    // Yoyo sends the cube back along its path, so it does not jump from the last point to the
    // first.
    tween::Path(AddCube(scene, {-3, 0.5f, -5}, Color::Hex(0x5BD13F)).Owner(), {{-1, 3, -5}, {1, 1, -5}, {3, 3, -5}}, 2)
        .SetLoops(Tween::Forever, Loop::Yoyo);
});

const Sample bodies("physics", "Loose bodies, a block to land on and a trigger", [](Scene& scene) {
    AddSampleCamera(scene, {0, 12, -18}, {0, 1, 0});
    AddSampleGround(scene);
    AddCube(scene, {-2.5f, 0.5f, 1}, Color::White).Owner().SetLocalScale({3, 1, 4}).Add<BoxCollider>();

    // A cube of 3 units centred at a height of 1.5 has its underside at y = 0, level with the
    // ground.
    GameObject& zone = AddCube(scene, {2.5f, 1.5f, 0}, Color::Grey.WithAlpha(0.4f)).Owner().SetLocalScale(3);
    zone.Add<BoxCollider>().isTrigger = true;
    zone.Add<Sensor>();

    for (int i = 0; i < 8; ++i) {
        GameObject& crate = AddCube(scene, vec::Up, Color::Hex(0xFF9F1C)).Owner().SetLocalScale(0.7f);
        crate.Add<BoxCollider>();
        crate.Add<Rigidbody>();
        crate.Add<Tosser>();
    }
});

}  // namespace
