/*
 * Joins a glass capsule to its obstacle, so that arm hits on the obstacle damage the capsule, and
 * lines the capsule up with its lane at the start.
 */
#include "game/obstacles/ObstacleRoadBlock.h"

#include "framework/settings/SettingsManager.h"
#include "game/flow/HittableSettings.h"
#include "game/obstacles/Obstacle.h"

namespace {

/// A capsule further out than this stands in the outer lane.
constexpr float MiddleHalfWidth = 2;
constexpr float OuterLaneX = 3;

}  // namespace

void ObstacleRoadBlock::Start() {
    SetHealth(SettingsManager::HittableSettings().GetData(HittableType::HumanPod, HittableSettings::CurrentIndex()));
    GlassCapsule::Start();
    obstacle->OnProjectileHitEvent.Add(this, &GlassCapsule::Hit);

    const Vec3 position = Owner().Position();
    // A block at x -2.6 moves to -3, while one at 1.5 stays where it is.
    if (std::abs(position.x) > MiddleHalfWidth) Owner().SetPosition({Sign(position.x) * OuterLaneX, position.y, position.z});
}
