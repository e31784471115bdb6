/*
 * Builds its numbers and points on `Next`, which advances a 64-bit state, so the same seed and the
 * same calls repeat the same results.
 */
#include "platform/core/Random.h"

#include "platform/core/Static.h"

namespace {
Static<RandomGenerator> shared;
}

RandomGenerator& Random::Shared() { return *shared; }

// SplitMix64.
uint64_t RandomGenerator::Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so both 0 and 1 can come up.
    constexpr uint64_t largest = (1 << 24) - 1;
    return float(Next() & largest) / float(largest);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // For -2 and 3 the span is 5, and the remainder 0..4 gives -2..2. The 64-bit span cannot
    // overflow.
    return int(min + int64_t(Next() % uint64_t(int64_t(max) - min)));
}

float RandomGenerator::Range(float min, float max) { return std::lerp(min, max, Value()); }

Vec2 RandomGenerator::InsideUnitCircle() {
    float angle = Range(0.f, 2 * Pi);
    // The square root spreads points evenly by area instead of crowding the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    float height = Range(-1.f, 1.f);
    float angle = Range(0.f, 2 * Pi);
    float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}
