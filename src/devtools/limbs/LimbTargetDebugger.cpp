/*
 * Draws gizmos for a leg's step and lets a manager switch them on many legs together. A switch
 * changed in the manager's inspector goes through the matching setter to every debugger in its
 * list, and DrawGizmos reads the flags set there. The marker meshes have no flag in the debugger:
 * the renderer's enabled state is the switch.
 */
#include "devtools/limbs/LimbTargetDebugger.h"

#include "platform/overlay/Gizmos.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/MeshRenderer.h"

void LimbDebugger::Inspect(Inspector& inspector) {
    inspector.Field("drawTargetGhostLine", drawTargetGhostLine);
    inspector.Field("drawGhostArea", drawGhostArea);
    inspector.Field("drawTargets", drawTargets);
}

void LimbDebugger::DrawGizmos(Gizmos& gizmos) {
    const Vec3 foot = legTarget->Owner().Position(), rest = legTargetGhost->Owner().Position();
    if (drawTargets) {
        gizmos.Sphere(foot, 0.1f, Color::Blue);
        gizmos.Sphere(rest, 0.1f, Color::Yellow);
    }
    if (drawTargetGhostLine) gizmos.Line(rest, foot, Color::Red);
    if (drawGhostArea) {
        // Offsets along the world axes from the rest point. With the owner at x of 0 or more, the
        // area reaches 1.8 to the negative side and 0.2 to the positive; otherwise it is mirrored.
        const Vec2 across = Owner().Position().x >= 0 ? Vec2(-1.8f, 0.2f) : Vec2(-0.2f, 1.8f);
        const Vec3 corners[] = {{across.x, 0, -2}, {across.y, 0, -2}, {across.y, 0, 1}, {across.x, 0, 1}};
        // The remainder joins corner 3 to corner 0 and closes the outline.
        for (int i = 0; i < 4; ++i) gizmos.Line(rest + corners[i], rest + corners[(i + 1) % 4], Color::Green);
    }
}

void LimbTargetDebugger::SetLegTargetMesh(bool value) { legTarget->SetEnabled(value); }

void LimbTargetDebugger::SetLegTargetGhostMesh(bool value) { legTargetGhost->SetEnabled(value); }

void LimbTargetDebugger::CloseAll() {
    SetLegTargetMesh(false);
    SetLegTargetGhostMesh(false);
    drawTargetGhostLine = drawGhostArea = drawTargets = false;
}

void LimbTargetDebugger::Inspect(Inspector& inspector) {
    LimbDebugger::Inspect(inspector);
    // The field edits a copy of the renderer's state, which is written back only on a change.
    if (bool shown = legTarget->IsEnabled(); inspector.Field("legTarget", shown)) SetLegTargetMesh(shown);
    if (bool shown = legTargetGhost->IsEnabled(); inspector.Field("legTargetGhost", shown)) SetLegTargetGhostMesh(shown);
    if (inspector.Button("CloseAll")) CloseAll();
}

void LimbTargetDebuggerManager::Inspect(Inspector& inspector) {
    // All five setters take one bool, so one member pointer type fits flags and meshes alike. An
    // unchanged switch is not passed on, so a leg keeps its own setting until then.
    auto passOn = [&](const char* label, bool& value, void (LimbTargetDebugger::*set)(bool)) {
        if (!inspector.Field(label, value)) return;
        for (Ref<LimbTargetDebugger> debugger : limbTargetDebuggers) (*debugger.*set)(value);
    };
    passOn("drawTargetGhostLine", drawTargetGhostLine, &LimbTargetDebugger::SetDrawTargetGhostLine);
    passOn("drawGhostArea", drawGhostArea, &LimbTargetDebugger::SetDrawGhostArea);
    passOn("drawTargets", drawTargets, &LimbTargetDebugger::SetDrawTargets);
    passOn("showTargetMesh", showTargetMesh, &LimbTargetDebugger::SetLegTargetMesh);
    passOn("showTargetGhostMesh", showTargetGhostMesh, &LimbTargetDebugger::SetLegTargetGhostMesh);
}
