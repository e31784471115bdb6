/*
 * While sensing is on, casts a small box forwards, right and left each frame and reports the first
 * climbable wall to the player. Forward comes first, so a wall ahead wins over one at the side,
 * and a frame brings one report at most. A forward report switches sensing off until StartSensor
 * is called; side reports leave it on.
 */
#include "player/PlayerSensor.h"

#include "game/obstacles/ClimbWall.h"
#include "platform/overlay/Gizmos.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"

namespace {

constexpr float ForwardDistance = 2;
constexpr float SideDistance = 1;
constexpr Vec3 HalfExtents{0.1f, 0.1f, 0.1f};

}  // namespace

void PlayerSensor::Update() {
    if (!canSense) return;
    for (Direction direction : {Direction::Forward, Direction::Right, Direction::Left}) {
        const std::optional<Data> report = Sense(direction);
        if (!report) continue;
        // Off before the report, so that the alien can switch it on again if it declines the climb.
        if (direction == Direction::Forward) canSense = false;
        Player::Instance()->OnClimbWallDetected(*report);
        return;
    }
}

// Gives direction and distance in one vector: 2 units ahead, 1 to either side.
Vec3 PlayerSensor::Reach(Direction direction) const {
    if (direction == Direction::Forward) return Owner().Forward() * ForwardDistance;
    return Owner().Right() * (direction == Direction::Right ? SideDistance : -SideDistance);
}

std::optional<PlayerSensor::Data> PlayerSensor::Sense(Direction direction) const {
    const Vec3 reach = Reach(direction);
    const auto hit = physics::BoxCast(Owner().Position(), HalfExtents, reach, Owner().Rotation(), Length(reach), wallLayerMask);
    return hit && hit->collider->Owner().HasTag("ClimbWall") ? GetData(*hit->collider, direction) : std::nullopt;
}

std::optional<PlayerSensor::Data> PlayerSensor::GetData(const Collider& hit, Direction direction) {
    // The collider may belong to a child object, so the wall is looked up on the rigidbody it is
    // attached to.
    const Ref<Rigidbody> body = hit.AttachedRigidbody();
    const Ref<ClimbWall> wall = body ? body->GetComponent<ClimbWall>() : nullptr;
    if (!wall) return std::nullopt;
    // The wall is told at every detection, even if the player then declines to climb.
    wall->Detected();
    return Data{direction, wall->Owner().Position(), wall};
}

void PlayerSensor::DrawGizmos(Gizmos& gizmos) {
    gizmos.Box(Owner().Position() + Reach(Direction::Forward), vec::One, Color::Red);
    gizmos.Box(Owner().Position() + Reach(Direction::Right), vec::One, Color::Green);
    gizmos.Box(Owner().Position() + Reach(Direction::Left), vec::One, Color::Blue);
}
