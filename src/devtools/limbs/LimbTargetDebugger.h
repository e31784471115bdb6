#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

class LimbBase;
class MeshRenderer;
class SkinnedMeshRenderer;

/// Draws a leg's foot point, its rest point and the area in which it may step.
class LimbDebugger : public Component {
public:
    bool drawTargetGhostLine = false;
    bool drawGhostArea = false;
    bool drawTargets = false;
    Ref<SkinnedMeshRenderer> legMesh;
    Ref<SkinnedMeshRenderer> visualMesh;
    /// The markers on the foot point and on the rest point.
    Ref<MeshRenderer> legTarget;
    Ref<MeshRenderer> legTargetGhost;

    void Inspect(Inspector& inspector) override;
    void DrawGizmos(Gizmos& gizmos) override;
};

/// The same, with switches for a manager to work.
class LimbTargetDebugger : public LimbDebugger {
public:
    Ref<LimbBase> limbBase;

    void SetDrawTargetGhostLine(bool value) { drawTargetGhostLine = value; }
    void SetDrawGhostArea(bool value) { drawGhostArea = value; }
    void SetDrawTargets(bool value) { drawTargets = value; }
    void SetLegTargetMesh(bool value);
    void SetLegTargetGhostMesh(bool value);
    void CloseAll();

    void Inspect(Inspector& inspector) override;
};

/// Passes each of its switches on to all its debuggers when it is changed in the inspector.
class LimbTargetDebuggerManager : public Component {
public:
    /// A note of a pose that was found by hand.
    struct LimbPoseData {
        Vec3 localPosition;
        Vec3 localRotation;
        Vec3 ghostTargetLocalPosition;
        Vec3 targetLocalPosition;
    };

    bool drawTargetGhostLine = false;
    bool drawGhostArea = false;
    bool drawTargets = false;
    bool showTargetMesh = false;
    bool showTargetGhostMesh = false;
    std::vector<LimbPoseData> limbNewOriginalPoses;
    std::vector<Ref<LimbTargetDebugger>> limbTargetDebuggers;

    void Inspect(Inspector& inspector) override;
};
