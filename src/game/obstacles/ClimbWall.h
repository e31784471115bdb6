#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

/// A face of a wall, as a flat box: local until the wall is first detected, in world space from then on.
class Surface {
public:
    Vec3 MinPoint;
    Vec3 MaxPoint;

    void CalculateWorldPosition(Vec3 position);
    Vec3 GetRandomPoint() const;
    /// A point on that side of the alien.
    Vec3 GetRandomArmPoint(Vec3 characterPosPosition, bool isRight) const;
};

/// A block on the road that the alien climbs over. Its origin is the middle of the foot of its front.
class ClimbWall : public Component {
public:
    Ref<ClimbWall> refClimbWall;
    Surface FrontSurface, RightSurface, LeftSurface, TopSurface;
    /// Its scale is the size of the block.
    Ref<GameObject> model;

    Ref<ClimbWall> Wall() const { return refClimbWall; }
    void Detected();
    void CalculateSurfaceLocal();

private:
    bool isWorldPosCalculated = false;
};
