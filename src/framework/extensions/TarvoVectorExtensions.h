#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

/// Vectors, poses, and min-max pairs, which are `Vec2`s with the minimum in x and the maximum in y.
namespace TarvoVectorExtensions {

struct PoseData {
    Vec3 position;
    Quat rotation = NoRotation;
};

inline Vec2 xy(Vec3 v) { return {v.x, v.y}; }
inline Vec2 xz(Vec3 v) { return {v.x, v.z}; }
inline Vec2 yz(Vec3 v) { return {v.y, v.z}; }
inline Vec2 zy(Vec3 v) { return {v.z, v.y}; }
inline Vec3 x0z(Vec3 v) { return {v.x, 0, v.z}; }
inline Vec3 xy0(Vec2 v) { return {v.x, v.y, 0}; }
inline Vec3 x0y(Vec2 v) { return {v.x, 0, v.y}; }

/// Floors unless it rounds, which takes ties to the even neighbour.
glm::ivec3 ToInt(Vec3 v, bool willRound = false);
Vec3 Round(Vec3 v);
inline Vec2 Abs(Vec2 v) { return glm::abs(v); }
inline Vec3 Abs(Vec3 v) { return glm::abs(v); }
/// The corners may come in either order on each axis.
Vec3 Clamp(Vec3 v, Vec3 minV, Vec3 maxV);
/// Each axis in [0, v].
Vec3 Random0(Vec3 v);
/// Each axis in [-v, v].
Vec3 RandomMinus(Vec3 v);
bool IsNaN(Vec3 v);
inline Vec2 MultiplyAxes(Vec2 a, Vec2 b) { return a * b; }
inline Vec3 MultiplyAxes(Vec3 a, Vec3 b) { return a * b; }
inline float ManhattanDistance(Vec2 v) { return std::abs(v.x) + std::abs(v.y); }
float Perlin(Vec2 v);

/// Degrees counter-clockwise from +x, in (-90, 270].
float ToAngle(Vec2 v);
inline float AngleTo(Vec2 from, Vec2 to) { return ToAngle(to) - ToAngle(from); }
bool IsClockwise(float angle1, float angle2);
/// Counter-clockwise.
Vec2 Rotate(Vec2 v, float degrees);
/// `direction` must be of unit length.
float DistanceToLine(Vec3 v, Vec3 origin, Vec3 direction);
inline float DistanceToLine(Vec3 v, const Ray& ray) { return DistanceToLine(v, ray.origin, ray.direction); }
Vec3 NearestPointOnLine(Vec3 v, Vec3 origin, Vec3 direction);
inline Vec3 NearestPointOnLine(Vec3 v, const Ray& ray) { return NearestPointOnLine(v, ray.origin, ray.direction); }
Vec2 AddScreenSpaceCm(Vec2 pixels, Vec2 cm);

float MinMaxRandom(Vec2 range);
inline float MinMaxLerp(Vec2 range, float t) { return ::Lerp(range.x, range.y, t); }
/// The place of an item in a row, which is spread as if it held at least `minimumTotal`.
float MinMaxLerp(Vec2 range, int index, int total, bool isMaxFirst = true, int minimumTotal = 20);
/// Mind the flag: it is setting it that clamps `t`. The run's stats rely on the default not clamping.
inline float Lerp(Vec2 range, float t, bool isUnclamped = false) {
    return LerpUnclamped(range.x, range.y, isUnclamped ? Clamp01(t) : t);
}

PoseData Pose(Ref<GameObject> object);
PoseData LocalPose(Ref<GameObject> object);
PoseData LerpPose(Ref<GameObject> from, Ref<GameObject> to, float t);
PoseData LerpLocalPose(Ref<GameObject> from, Ref<GameObject> to, float t);
void ApplyPose(Ref<GameObject> object, const PoseData& pose);
void ApplyLocalPose(Ref<GameObject> object, const PoseData& pose);
void GetPositionAndRotation(Ref<GameObject> object, Vec3& position, Quat& rotation);
void GetLocalPositionAndRotation(Ref<GameObject> object, Vec3& position, Quat& rotation);

void ChangeWorldX(Ref<GameObject> object, float value);
void ChangeWorldY(Ref<GameObject> object, float value);
void ChangeWorldZ(Ref<GameObject> object, float value);
void ChangeLocalX(Ref<GameObject> object, float value);
void ChangeLocalY(Ref<GameObject> object, float value);
void ChangeLocalZ(Ref<GameObject> object, float value);

}  // namespace TarvoVectorExtensions

using TarvoVectorExtensions::ChangeLocalX;
using TarvoVectorExtensions::ChangeLocalY;
using TarvoVectorExtensions::ChangeLocalZ;
using TarvoVectorExtensions::ChangeWorldX;
using TarvoVectorExtensions::ChangeWorldY;
using TarvoVectorExtensions::ChangeWorldZ;
using TarvoVectorExtensions::MinMaxLerp;
using TarvoVectorExtensions::MinMaxRandom;
using TarvoVectorExtensions::MultiplyAxes;
using TarvoVectorExtensions::RandomMinus;
