/*
 * Tests a chain of nested bones moved in two ways: by a solver that brings the tip to a target,
 * and by an animator that adds a wave, follows the solver or coils around an object. The fixture
 * builds the bones under a turned root, and helpers attach either component to that root. A solver
 * can write the bones itself or only keep its poses, which is how the animator uses it.
 */
#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "support/EngineTest.h"

namespace {

/// A straight chain of 11 bones, 5 long, that runs along -z from a turned root.
class ChainTest : public EngineTest {
protected:
    ChainTest() {
        root.SetPosition({1, 2, 3}).SetEulerAngles({30, 70, 0});
        GameObject* parent = &root;
        // Each bone becomes the parent of the next. The first sits on the root and the other ten
        // follow at 0.5, which gives the length of 5.
        for (int i = 0; i < 11; ++i) bones.push_back(parent = &parent->CreateChild("Bone", {0, 0, i == 0 ? 0 : -0.5f}));
    }

    FabrikSolver& AddSolver(bool moveBones) {
        return root.Add<FabrikSolver>([&](FabrikSolver& solver) {
            solver.bones = bones;
            solver.target = target;
            solver.moveBones = moveBones;
        });
    }
    ChainAnimator& AddAnimator() {
        return root.Add<ChainAnimator>([&](ChainAnimator& animator) { animator.bones = bones; });
    }
    Vec3 Tip() const { return bones.back()->Position(); }

    GameObject& root = GameObject::Create("Root");
    GameObject& target = GameObject::Create("Target");
    chain::Bones bones;
};

TEST_F(ChainTest, SolverMeetsWhatItCanReachAndPointsAtWhatItCannot) {
    FabrikSolver& solver = AddSolver(true);
    // The bones must stay 0.5 apart in the world even when the root is scaled down to 0.4.
    for (float scale : {1.f, 0.4f}) {
        root.SetLocalScale(scale);
        for (Vec3 offset : {Vec3(3, 0, 0), Vec3(0, -2, 4), Vec3(-1, 1, -1), Vec3(0, 4.9f, 0), Vec3(0, 0, 20)}) {
            target.SetPosition(root.Position() + offset);
            RunFrames();
            // A target within 5 units is met. One 20 units away is out of reach, so the tip ends 5
            // units from the root in its direction.
            EXPECT_LT(Distance(Tip(), root.Position() + ClampLength(offset, 5)), 0.05f);
            for (size_t i = 1; i < bones.size(); ++i)
                EXPECT_NEAR(Distance(bones[i - 1]->Position(), bones[i]->Position()), 0.5f, 1e-3f);
        }
    }
    // The target is still 20 units away from the last round, which a chain rescaled to 24 can
    // reach.
    solver.RescaleChain(24);
    RunFrames();
    EXPECT_LT(Distance(Tip(), target.Position()), 0.05f);
}

TEST_F(ChainTest, SolverCanOnlyReportAndCanStandStill) {
    FabrikSolver& solver = AddSolver(false);
    const Vec3 restingTip = Tip();
    const Vec3 goal = root.Position() + Vec3(2, -2, 0);
    target.SetPosition(goal);
    RunFrames();
    EXPECT_EQ(Tip(), restingTip);

    solver.autoSolve = false;
    target.Translate({0, 3, 0});
    RunFrames();
    // The target moved on after solving was switched off, so the kept poses must still lead to the
    // old goal once they are applied.
    chain::Apply(solver.LastLocalPoses(), bones);
    EXPECT_LT(Distance(Tip(), goal), 0.05f);
}

TEST_F(ChainTest, WaveIsSmoothDoesNotPileUpAndGoesWithItsAmount) {
    const Vec3 restingTip = Tip();
    ChainAnimator& animator = AddAnimator();
    RunFrames();
    float farthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const Vec3 before = Tip();
        RunFrames();
        // Limits the tip to 0.2 units a frame, so a jump anywhere in these 20 seconds stops the
        // test.
        ASSERT_LT(Distance(Tip(), before), 0.2f);
        farthest = std::max(farthest, Distance(Tip(), restingTip));
    }
    EXPECT_GT(farthest, 0.3f);
    // If the wave were added to the pose of the frame before instead of the resting one, the tip
    // would drift away over 600 frames.
    EXPECT_LT(farthest, 1.5f);

    animator.pinTip = true;
    RunFrames(7);
    EXPECT_LT(Distance(Tip(), restingTip), 1e-3f);
    animator.pinTip = false;
    // With an amount of 0 the wave leaves the bones exactly in their resting pose, without
    // removing the component.
    animator.amount = 0;
    RunFrames();
    EXPECT_LT(Distance(Tip(), restingTip), 1e-4f);
}

TEST_F(ChainTest, AnimatorFollowsTheSolverCoilsAndLetsGo) {
    const Vec3 restingTip = Tip();
    ChainAnimator& animator = AddAnimator();
    // The solver only reports here, so the animator alone writes the bones and the two do not
    // compete.
    animator.solver = AddSolver(false);
    animator.useIk = animator.partialBlend = true;
    animator.lengthMultiplier = 1.2f;
    animator.solver->RescaleChain(12);
    target.SetPosition(root.Position() + Vec3(0, 0, 12));
    RunSeconds(0.5);
    EXPECT_LT(Distance(Tip(), target.Position()), 0.05f);

    animator.coilAround = target;
    RunSeconds(0.5);
    // The last four bones form the coil. Dropping the height leaves their distance from the
    // vertical axis through the target, which must equal the coil radius.
    for (size_t i = 7; i < bones.size(); ++i)
        EXPECT_NEAR(Length(ProjectOnPlane(bones[i]->Position() - target.Position(), vec::Up)), animator.coilRadius, 0.02f);

    animator.useIk = false;
    animator.lengthMultiplier = 1;
    RunSeconds(0.5);
    // The wave still runs after the release, so the tip returns only to within the same 1.5 units
    // that the wave test allows.
    EXPECT_LT(Distance(Tip(), restingTip), 1.5f);
}

}  // namespace
