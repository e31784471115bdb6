/*
 * Scalar, vector, rotation and box helpers over GLM, taking and giving degrees while the
 * trigonometry runs in radians. Normalized turns a vector too short to have a direction into zero,
 * and the rotation builders test for that or fall out at identity. Repeat carries the wrapping for
 * PingPong, DeltaAngle and ToEuler.
 */
#include "platform/core/Math.h"

#include <limits>

namespace {

constexpr float Tiny = 1e-5f;

int Saturate(double whole) {
    // Clamping would let NaN through, and casting it to int is undefined.
    if (std::isnan(whole)) return 0;
    return int(std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Expects a unit vector. Switching axis when it is nearly vertical keeps the cross product well
// away from zero.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.y) < 0.9f ? vec::Up : vec::Forward, v)); }

}  // namespace

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float Repeat(float v, float length) {
    float wrapped = v - std::floor(v / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 gives 360, which must read as 0.
    // A NaN, as from a zero length, also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 5, a v of 7 gives 5 - |7 - 5| = 3, on the way back down.
float PingPong(float v, float length) { return length - std::abs(Repeat(v, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    float turn = Repeat(to - from, 360);
    // From 10 to 350 is 340, so -20. A half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

// The tolerance is relative, but never less than 1e-9, so that values close to zero can still
// match.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-3f}); }

int RoundToInt(double v) { return Saturate(std::nearbyint(v)); }
int FloorToInt(double v) { return Saturate(std::floor(v)); }
int CeilToInt(double v) { return Saturate(std::ceil(v)); }

Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

Vec3 Normalized(Vec3 v) {
    float length = Length(v);
    return length > Tiny ? v / length : vec::Zero;
}

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    float distance = Distance(from, to);
    // The zero test prevents a division by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

// Needs no unit vectors and stays accurate near 0 and 180, where an arccosine loses precision.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b)) * Rad2Deg; }

Quat Euler(Vec3 degrees) {
    Vec3 r = degrees * Deg2Rad;
    return glm::angleAxis(r.y, vec::Up) * glm::angleAxis(r.x, vec::Right) * glm::angleAxis(r.z, vec::Forward);
}

Vec3 ToEuler(Quat rotation) {
    glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The cosine of the pitch. It scales both arguments of the yaw and roll below, so they cancel
    // it unless it is near zero. Pitch stays within 90 degrees of level, so Euler(100, 0, 0) reads
    // back as the equal turn (80, 180, 180).
    float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    // Rounding noise just below zero must not read as a full turn.
    auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(angle * Rad2Deg, 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == vec::Zero ? NoRotation : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == vec::Zero) return NoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `forward` runs along `up`, or `up` is zero, so no sideways axis exists; take the shortest
    // turn instead.
    if (right == vec::Zero) return FromToRotation(vec::Forward, forward);
    // The second axis is derived afresh, so `up` need not be perpendicular to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    float cosine = Dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, and a half turn about any
    // perpendicular axis will do.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing this halves the angle: at 90 degrees, w and the axis part are both 1 and become
    // 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // b and -b are the same rotation; the sign picks the shorter way.
    return glm::normalize(a * (1 - t) + (glm::dot(a, b) < 0 ? -b : b) * t);
}

Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quat SlerpUnclamped(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    Quat turn = Inverse(a) * b;
    // The absolute w measures the shorter way round, so the result is at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Encapsulate(Vec3 point) {
    // A box grows from what it holds, so start both corners at a real point unless the origin
    // belongs inside.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 center = Vec3(matrix * Vec4(Center(), 1));
    Vec3 half = Size() * 0.5f;
    // Absolute columns give the furthest any corner gets along each axis, without visiting all
    // eight. A unit cube turned 45 degrees about z reaches 0.707 in x and y. The matrix must be
    // affine, as w is dropped.
    Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}
