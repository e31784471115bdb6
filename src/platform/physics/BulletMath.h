/*
 * Converts vectors, rotations and poses to and from Bullet's types; `btQuaternion` takes w last,
 * while `Quat` is built with w first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
