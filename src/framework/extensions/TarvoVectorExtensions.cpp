/*
 * Works on vectors, angles, lines, min-max pairs and the poses of game objects. The vector
 * functions take copies and return new values, while the functions that apply a pose or change an
 * axis write to the object. World and local variants run in parallel and differ in which of the
 * object's transforms they read and write.
 */
#include "framework/extensions/TarvoVectorExtensions.h"

#include "platform/core/Noise.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"

namespace TarvoVectorExtensions {
namespace {

constexpr float CmPerInch = 2.54f;

Vec3 RandomBetween(Vec3 min, Vec3 max) {
    // Braces, so that the axes are drawn in order.
    return Vec3{Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

// Changes its own copy, so the caller's vector stays as it was. The axis is 0, 1 or 2 for x, y or
// z.
Vec3 WithAxis(Vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

// The leading `::` is needed, because this namespace has a `Lerp` of its own that hides the global
// one.
PoseData Blend(const PoseData& from, const PoseData& to, float t) {
    return {::Lerp(from.position, to.position, t), ::Lerp(from.rotation, to.rotation, t)};
}

}  // namespace

// With flooring, -1.5 becomes -2, not -1.
glm::ivec3 ToInt(Vec3 v, bool willRound) {
    const auto convert = willRound ? RoundToInt : FloorToInt;
    return {convert(v.x), convert(v.y), convert(v.z)};
}

Vec3 Round(Vec3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

// The corners are sorted on each axis first, since a clamp needs its lower bound below its upper
// one.
Vec3 Clamp(Vec3 v, Vec3 minV, Vec3 maxV) { return glm::clamp(v, glm::min(minV, maxV), glm::max(minV, maxV)); }

Vec3 Random0(Vec3 v) { return RandomBetween(vec::Zero, v); }

Vec3 RandomMinus(Vec3 v) { return RandomBetween(-v, v); }

bool IsNaN(Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

float Perlin(Vec2 v) { return PerlinNoise(v.x, v.y); }

float ToAngle(Vec2 v) {
    // Rounding can leave a normalized axis slightly beyond 1, for which asin and acos would return
    // NaN.
    const Vec2 n = glm::clamp(Normalized(v), -1.f, 1.f);
    // The right half uses asin, the upper left acos, and the rest is asin turned by half a circle.
    // So (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives 270.
    return Rad2Deg * (n.x > 0 ? std::asin(n.y) : n.y > 0 ? std::acos(n.x) : std::asin(-n.y) + Pi);
}

bool IsClockwise(float angle1, float angle2) {
    float turn = std::fmod(angle2 - angle1, 360.f);
    // Takes the shorter way round: from 350 to 10 the remainder is -340, which becomes 20.
    if (std::abs(turn) > 180) turn -= 360 * Sign(turn);
    return turn > 0;
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sin = std::sin(degrees * Deg2Rad), cos = std::cos(degrees * Deg2Rad);
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

// The cross product's length is the distance times the length of `direction`, so a direction of
// length 2 would double the result.
float DistanceToLine(Vec3 v, Vec3 origin, Vec3 direction) { return Length(Cross(direction, v - origin)); }

// Normalizes the direction itself, so any length but zero will do. The line runs both ways, and
// the point may lie behind `origin`.
Vec3 NearestPointOnLine(Vec3 v, Vec3 origin, Vec3 direction) {
    const Vec3 along = Normalized(direction);
    return origin + along * Dot(v - origin, along);
}

// At 300 dots per inch, 2.54 cm add 300 pixels.
Vec2 AddScreenSpaceCm(Vec2 pixels, Vec2 cm) { return pixels + cm / CmPerInch * Screen::Dpi(); }

float MinMaxRandom(Vec2 range) { return Random::Range(range.x, range.y); }

float MinMaxLerp(Vec2 range, int index, int total, bool isMaxFirst, int minimumTotal) {
    // With 5 items and a minimum of 20, the last item gets t = 4 / 19, so short rows cover just
    // the first part of the range.
    const int places = std::max(minimumTotal, total);
    // A single place would otherwise divide zero by zero.
    const float t = places == 1 ? 0 : float(index) / float(places - 1);
    return isMaxFirst ? ::Lerp(range.y, range.x, t) : ::Lerp(range.x, range.y, t);
}

PoseData Pose(Ref<GameObject> object) { return {object->Position(), object->Rotation()}; }
PoseData LocalPose(Ref<GameObject> object) { return {object->LocalPosition(), object->LocalRotation()}; }
PoseData LerpPose(Ref<GameObject> from, Ref<GameObject> to, float t) { return Blend(Pose(from), Pose(to), t); }
PoseData LerpLocalPose(Ref<GameObject> from, Ref<GameObject> to, float t) { return Blend(LocalPose(from), LocalPose(to), t); }
void ApplyPose(Ref<GameObject> object, const PoseData& pose) { object->SetPosition(pose.position).SetRotation(pose.rotation); }
void ApplyLocalPose(Ref<GameObject> object, const PoseData& pose) { object->SetLocalPose(pose.position, pose.rotation); }

void GetPositionAndRotation(Ref<GameObject> object, Vec3& position, Quat& rotation) {
    position = object->Position();
    rotation = object->Rotation();
}

void GetLocalPositionAndRotation(Ref<GameObject> object, Vec3& position, Quat& rotation) {
    position = object->LocalPosition();
    rotation = object->LocalRotation();
}

// Each of these six reads the whole position, replaces one axis and writes it back, leaving the
// other two as they were.
void ChangeWorldX(Ref<GameObject> object, float value) { object->SetPosition(WithAxis(object->Position(), 0, value)); }
void ChangeWorldY(Ref<GameObject> object, float value) { object->SetPosition(WithAxis(object->Position(), 1, value)); }
void ChangeWorldZ(Ref<GameObject> object, float value) { object->SetPosition(WithAxis(object->Position(), 2, value)); }
void ChangeLocalX(Ref<GameObject> object, float value) { object->SetLocalPosition(WithAxis(object->LocalPosition(), 0, value)); }
void ChangeLocalY(Ref<GameObject> object, float value) { object->SetLocalPosition(WithAxis(object->LocalPosition(), 1, value)); }
void ChangeLocalZ(Ref<GameObject> object, float value) { object->SetLocalPosition(WithAxis(object->LocalPosition(), 2, value)); }

}  // namespace TarvoVectorExtensions
