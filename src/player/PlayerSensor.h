/*
 * Declares a wall sensor that works only while it is switched on, and the report it hands over,
 * with the direction, the wall and its position.
 */
#pragma once

#include <optional>

#include "platform/scene/GameObject.h"

class ClimbWall;

/// Feels for climbable walls ahead of and beside the alien, and reports them to it.
class PlayerSensor : public Component {
public:
    enum class Direction { Forward, Right, Left };

    struct Data {
        PlayerSensor::Direction Direction = PlayerSensor::Direction::Forward;
        Vec3 Pivot;
        Ref<ClimbWall> Wall;
    };

    // Needed before the first wall and after each forward report, since sensing begins switched
    // off.
    void StartSensor() { canSense = true; }
    bool CanSense() const { return canSense; }

    void DrawGizmos(Gizmos& gizmos) override;

private:
    void Start() override { wallLayerMask = {"ClimbWall"}; }
    void Update() override;

    Vec3 Reach(Direction direction) const;
    std::optional<Data> Sense(Direction direction) const;
    static std::optional<Data> GetData(const Collider& hit, Direction direction);

    bool canSense = false;
    LayerMask wallLayerMask;
};
