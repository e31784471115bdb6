/*
 * Holds four faces of a block as boxes and picks random points on them. CalculateSurfaceLocal
 * derives the faces from the model's scale, and Detected shifts them once by the owner's position,
 * after which the points come out in world space.
 */
#include "game/obstacles/ClimbWall.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

void Surface::CalculateWorldPosition(Vec3 position) {
    MinPoint += position;
    MaxPoint += position;
}

Vec3 Surface::GetRandomPoint() const {
    return {Random::Range(MinPoint.x, MaxPoint.x), Random::Range(MinPoint.y, MaxPoint.y), Random::Range(MinPoint.z, MaxPoint.z)};
}

Vec3 Surface::GetRandomArmPoint(Vec3 characterPosPosition, bool isRight) const {
    // Narrows a copy, so the stored face stays whole. On a face from x -2 to 2 with the character
    // at 0.5, the right arm gets 0.5 to 2 and the left -2 to 0.5.
    Surface side = *this;
    (isRight ? side.MinPoint : side.MaxPoint).x = characterPosPosition.x;
    return side.GetRandomPoint();
}

void ClimbWall::Detected() {
    // A second shift would add the position again and carry the faces off the wall.
    if (std::exchange(isWorldPosCalculated, true)) return;
    for (Surface* surface : {&FrontSurface, &RightSurface, &LeftSurface, &TopSurface})
        surface->CalculateWorldPosition(Owner().Position());
}

void ClimbWall::CalculateSurfaceLocal() {
    const Vec3 size = model->LocalScale();
    const float side = size.x / 2;
    FrontSurface = {{-side, 0, 0}, {side, size.y, 0}};
    RightSurface = {{side, 0, 0}, {side, size.y, size.z}};
    LeftSurface = {{-side, 0, 0}, {-side, size.y, size.z}};
    TopSurface = {{-side, size.y, 0}, {side, size.y, size.z}};
}
