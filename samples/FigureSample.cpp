/*
 * Registers two samples of people, both built through AddPerson. In the first, Lapper moves a
 * runner along a circle while a second person follows the runner's head by IK. The second sets out
 * the human and astronaut looks in rows, as a wardrobe.
 */
#include "content/humans/Figure.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/render/GroundShadow.h"
#include "player/ik/CharacterIKController.h"
#include "samples/Sample.h"

namespace {

constexpr float TrackRadius = 2.2f;
// Units per second along the track. Divided by the radius it gives the turning rate: 4 / 2.2 is
// about 1.8 radians per second, so a lap takes about 3.5 seconds.
constexpr float RunSpeed = 4;

/// Runs its object round a circle, blending from one run style to the next.
class Lapper : public Component {
public:
    Ref<Animator> figure;

private:
    void Start() override {
        figure->SetFloat("RunSpeed", RunSpeed);
        figure->SetTrigger("Run");
    }

    void Update() override {
        const float seconds = float(Time::Now());
        const Quat heading = Euler(0, seconds * RunSpeed / TrackRadius * Rad2Deg, 0);
        // One rotation gives both the place on the circle and the facing, so the runner looks
        // along the track at every angle.
        Owner().SetLocalPose(heading * vec::Left * TrackRadius, heading);
        // Climbs from 0 to 2 and back, taking about 6.7 seconds each way.
        figure->SetFloat("RunType", PingPong(seconds * 0.3f, 2));
    }
};

Animator& AddPerson(GameObject& root, const content::HumanLook& look) {
    AddShadow(root, Vec2(1.2f * look.physique.scale));
    Animator& figure = content::AddFigure(root, look);
    if (look.helmet) content::AddHelmet(figure, look);
    return figure;
}

const Sample running("figure", "A running figure, and one that watches and points at it by IK", [](Scene& scene) {
    AddSampleCamera(scene, {0, 5, -9}, {0, 0.8f, 0});
    AddSampleGround(scene);
    GameObject& runner = scene.CreateObject("Runner");
    Animator& figure = AddPerson(runner, content::EarthLooks()[0]);
    runner.Add<Lapper>().figure = figure;

    GameObject& watcher = scene.CreateObject("Watcher", {0, 0, 4}).SetLocalEuler({0, 180, 0});
    AddPerson(watcher, content::EarthLooks()[1]);
    auto& ik = watcher.Add<CharacterIKController>();
    ik.Parts = CharacterIKController::IKParts::Head | CharacterIKController::IKParts::HandRight;
    ik.startWeight = 1;
    // Head and hand share one target, the runner's own head bone, so they follow the running
    // motion as well as the lap.
    ik.Head = ik.HandRight.target = figure.humanoid->head;
});

const Sample wardrobe("wardrobe", "Every human and astronaut", [](Scene& scene) {
    constexpr int Columns = 5;
    AddSampleCamera(scene, {0, 15, -14}, {0, 0.5f, 8});
    AddSampleGround(scene);
    // Counts on across both lists, so the astronauts continue the grid where the humans end.
    int place = 0;
    for (const auto* looks : {&content::EarthLooks(), &content::AstronautLooks()}) {
        for (const content::HumanLook& look : *looks) {
            const float row = float(place / Columns);
            // Columns are centred on x = 0, and the gaps widen with each row. Place 5 is row 1,
            // column 0: x = -2 * 2.2 = -4.4 and z = 2.55.
            const Vec3 position{float(place % Columns - Columns / 2) * (1.9f + row * 0.3f), 0, row * (2.2f + row * 0.35f)};
            Animator& figure = AddPerson(scene.CreateObject(look.name, position).SetLocalEuler({0, 180, 0}), look);
            // Neighbours get different idles, from 0 to 3 in turn. The counter steps here because
            // the position above still needs the old value.
            figure.SetFloat("IdleType", float(place++ % 4));
        }
    }
});

}  // namespace
