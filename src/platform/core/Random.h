#pragma once

#include <cstdint>

#include "platform/core/Math.h"

/// A seeded generator that gives the same numbers on every machine. Content that is built once and cached uses one
/// of its own, so that building it leaves the game's numbers alone.
class RandomGenerator {
public:
    RandomGenerator() = default;
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// In [0, 1].
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state = 0;
};

/// The generator that the whole game shares.
namespace Random {

RandomGenerator& Shared();
inline float Value() { return Shared().Value(); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline Vec2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Shared().OnUnitSphere(); }

}  // namespace Random
