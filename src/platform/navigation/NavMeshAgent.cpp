/*
 * Moves an object along the corners that a navigation mesh returns. SetDestination needs `mesh` to
 * be set and replaces the corners; Update then uses them up from the front.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/overlay/Gizmos.h"
#include "platform/scene/GameObject.h"

void NavMeshAgent::SetDestination(Vec3 destination) {
    corners = mesh->FindPath(Owner().Position(), destination);
    for (Vec3& corner : corners) corner.y = Owner().Position().y;
}

Vec3 NavMeshAgent::PathEndPosition() const { return corners.empty() ? Owner().Position() : corners.back(); }

void NavMeshAgent::Update() {
    const Vec3 before = Owner().Position();
    Vec3 position = before;
    // One frame may pass several corners. With a stride of 0.5 and a corner 0.3 away, the
    // remaining 0.2 goes towards the next one.
    for (float stride = speed * Time::Delta(); stride > 0 && !corners.empty();) {
        float distance = Distance(position, corners.front());
        position = MoveTowards(position, corners.front(), stride);
        if (distance <= stride) corners.erase(corners.begin());
        stride -= distance;
    }
    // Without movement there is no direction to turn to.
    if (position == before) return;
    Owner().SetPosition(position);
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(position - before), turnSpeed * Time::Delta()));
}

void NavMeshAgent::DrawGizmos(Gizmos& gizmos) {
    Vec3 from = Owner().Position();
    for (Vec3 corner : corners) gizmos.Line(std::exchange(from, corner), corner, Color::Yellow);
}
