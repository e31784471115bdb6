/*
 * Shows a tentacle switching between its own animation and IK. BallCatcher does two things side by
 * side: Update moves the ball and fits the chain's length to it in every frame, while the Play
 * coroutine decides when the tentacle waves, reaches and coils. The build function creates the
 * ball first, because the rig is made with the ball as an argument, and then gives the rig its
 * mesh and material.
 */
#include "content/alien/TentacleMesh.h"
#include "content/alien/TentacleRig.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Time.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "samples/Sample.h"

namespace {

/// Flies a ball in circles, and has a tentacle wave, reach for it and coil round it, in turns.
class BallCatcher : public Component {
public:
    // Start and Update use both the rig and the ball, so they have to be filled in before the
    // component first runs.
    content::TentacleRig rig;
    Ref<GameObject> ball;

private:
    void Start() override { StartRoutine(Play()); }

    void Update() override {
        const float angle = float(Time::Now()) * 1.5f;
        // A tilted loop: x runs from 1 to 3, y from 1.2 to 2.8 and z from -1.5 to 1.5, once in
        // about 4.2 seconds.
        ball->SetPosition({2 + std::cos(angle), 2 + 0.8f * std::sin(angle), 1.5f * std::sin(angle)});
        // Measured after the ball has moved, so the length fits this frame's distance.
        rig.solver->RescaleChain(Distance(rig.object->Position(), ball->Position()));
    }

    // One round lasts 5 seconds: 1.5 of waving, 2 of reaching and 1.5 of coiling. The ball's lap
    // is shorter, so the tentacle meets it at a different place each time.
    Routine Play() {
        rig.animator->SetTrigger("Normal");
        for (;;) {
            co_await Seconds(1.5f);
            rig.chain->FollowIk(true);
            rig.chain->lengthMultiplier = 1.2f;
            co_await Seconds(2);
            rig.chain->coilAround = ball;
            co_await Seconds(1.5f);
            // Undoes the coil, the IK and the extra length together, so that the next round starts
            // from the plain animation.
            rig.chain->coilAround = nullptr;
            rig.chain->FollowIk(false);
            rig.chain->lengthMultiplier = 1;
        }
    }
};

const Sample tentacle("tentacle", "A tentacle that waves, then reaches for a moving target", [](Scene& scene) {
    AddSampleCamera(scene, {0, 5, -10}, {0.3f, 1.5f, 0});
    AddSampleGround(scene);

    BallCatcher& catcher = scene.CreateObject("Catcher", {-2, 0.1f, 0}).Add<BallCatcher>();
    catcher.Owner().SetLocalRotation(content::LimbRotation(90, 45));
    catcher.ball = scene.CreateObject("Ball");
    AddMesh(*catcher.ball, CachedMesh("Sample ball", [](MeshBuilder& m) { m.Sphere(0.28f).Paint(Color::Yellow).Gloss(1); }));

    catcher.rig = content::AddTentacle(catcher.Owner(), catcher.ball, 0);
    catcher.rig.renderer->mesh = content::TentacleMesh(LimbTypes::Type5, LimbType::Arm);
    catcher.rig.renderer->SetSharedMaterial(Material::Standard());
});

}  // namespace
