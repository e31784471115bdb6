/*
 * Steps the inverse-kinematics solvers and then the chain animators during the Chains phase. A
 * FabrikSolver is in its roster only while enabled.
 */
#pragma once

#include "platform/animation/ChainAnimator.h"
#include "platform/animation/FabrikSolver.h"
#include "platform/core/Roster.h"
#include "platform/core/System.h"

/// Runs every solver, then every chain animator, once a frame.
class ChainSystem : public System<ChainSystem> {
public:
    Roster<FabrikSolver> solvers;
    Roster<ChainAnimator> animators;

    void Run(Phase phase) override {
        if (phase != Phase::Chains) return;
        solvers.ForEach([](FabrikSolver& solver) {
            // With `autoSolve` off, a solver keeps its place here and waits for another caller.
            if (solver.autoSolve) Guarded("an IK solver", [&] { solver.Solve(); });
        });
        animators.ForEach([](ChainAnimator& animator) { Guarded("a chain animator", [&] { animator.Animate(); }); });
    }
};
