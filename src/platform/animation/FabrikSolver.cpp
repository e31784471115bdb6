/*
 * Solves a bone chain in the space of the first bone's parent. Waking measures the bones and
 * records the rest pose. A solve then lays the joints straight towards a goal out of reach, or
 * along an arch that is refined by reaching, and turns them back into poses. The first joint is
 * the fixed root: no step of a solve moves it.
 */
#include "platform/animation/FabrikSolver.h"

#include "platform/animation/ChainSystem.h"

void FabrikSolver::Awake() {
    axis = chain::AxisOf(bones);
    rootRotation = bones[0]->LocalRotation();
    for (Ref<GameObject> bone : bones) poses.push_back(chain::PoseOf(*bone));
    joints.resize(bones.size());
    chain::PosesToJoints(poses, joints);

    for (size_t i = 1; i < poses.size(); ++i) shares.push_back(Length(poses[i].position));
    const float length = std::accumulate(shares.begin(), shares.end(), 0.f);
    for (float& share : shares) share /= length;
    // A length set by RescaleChain before waking is kept. The shares are proportions by now: bones
    // of 2 and 3 units give 0.4 and 0.6.
    if (totalLength == 0) totalLength = length * bones[0]->Parent()->WorldScale().x;
}

void FabrikSolver::OnEnable() { ChainSystem::Get().solvers.Add(*this); }

void FabrikSolver::OnDisable() { ChainSystem::Get().solvers.Remove(*this); }

void FabrikSolver::Solve() {
    const GameObject& space = *bones[0]->Parent();
    const float scale = space.WorldScale().x;
    if (!target || scale < 1e-4f) return;

    const Vec3 goal = space.InverseTransformPoint(target->Position());
    const float length = totalLength / scale;
    if (Distance(joints[0], goal) >= length - tolerance) {
        const Vec3 direction = Normalized(goal - joints[0]);
        for (size_t i = 0; i < shares.size(); ++i) joints[i + 1] = joints[i] + direction * (shares[i] * length);
    } else {
        LayOutArch(goal, length);
        Reach(goal, length);
    }

    chain::JointsToPoses(joints, axis, rootRotation, poses);
    if (moveBones) chain::Apply(poses, bones);
    OnSolved.Raise();
}

void FabrikSolver::LayOutArch(Vec3 goal, float length) {
    // A quadratic curve is about as long as two thirds of its chord plus a third of its control polygon, which gives
    // the distance of the control point along the root's direction.
    const Vec3 root = joints[0];
    const Vec3 outwards = rootRotation * axis;
    const float chord = Distance(root, goal);
    const float polygon = 3 * length - 2 * chord;
    // Solves d + |goal - control| = polygon for the distance d. With length 2, chord 1 and the
    // goal square to `outwards`, polygon is 4 and d is 15 / 8 = 1.875; the other leg is 2.125,
    // which adds up to 4.
    const Vec3 control = root + outwards * ((polygon * polygon - chord * chord) / (2 * (polygon - Dot(outwards, goal - root))));

    constexpr int Pieces = 24;
    std::array<Vec3, Pieces + 1> curve{root};
    std::array<float, Pieces + 1> travelled{};
    for (int i = 1; i <= Pieces; ++i) {
        const float t = float(i) / Pieces;
        curve[i] = LerpUnclamped(LerpUnclamped(root, control, t), LerpUnclamped(control, goal, t), t);
        travelled[i] = travelled[i - 1] + Distance(curve[i - 1], curve[i]);
    }

    float wanted = 0;
    int piece = 1;
    for (size_t i = 0; i < shares.size(); ++i) {
        // Measured against the sampled curve rather than `length`, so that the last joint ends on
        // the goal. Joints cut the curve's corners, and Reach restores the exact bone lengths.
        wanted += shares[i] * travelled.back();
        while (piece < Pieces && travelled[piece] < wanted) ++piece;
        joints[i + 1] = Lerp(curve[piece - 1], curve[piece], InverseLerp(travelled[piece - 1], travelled[piece], wanted));
    }
}

void FabrikSolver::Reach(Vec3 goal, float length) {
    const auto place = [&](size_t joint, size_t anchor) {
        // The bone between two neighbours has the lower index of the two, whichever way the pass
        // runs.
        joints[joint] = joints[anchor] + Normalized(joints[joint] - joints[anchor]) * (shares[std::min(joint, anchor)] * length);
    };
    const size_t last = joints.size() - 1;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        joints[last] = goal;
        for (size_t i = last - 1; i > 0; --i) place(i, i + 1);
        // Going back out from the unmoved root makes every bone its right length again, at the
        // price of pulling the tip off the goal; that gap is what the tolerance measures.
        for (size_t i = 1; i <= last; ++i) place(i, i - 1);
        if (Distance(joints[last], goal) <= tolerance) return;
    }
}
