#include "platform/core/Noise.h"

#include "platform/core/Random.h"

namespace {

/// How far the slope of the lattice point (x, y) has risen at `offset` from it.
float Rise(int x, int y, Vec2 offset) {
    constexpr float Diagonal = 0.70710678f;
    constexpr Vec2 Slopes[] = {{1, 0},
                               {-1, 0},
                               {0, 1},
                               {0, -1},
                               {Diagonal, Diagonal},
                               {-Diagonal, Diagonal},
                               {Diagonal, -Diagonal},
                               {-Diagonal, -Diagonal}};
    const uint64_t hash = RandomGenerator(uint64_t(uint32_t(x)) << 32 | uint32_t(y)).Next();
    return glm::dot(Slopes[hash % std::size(Slopes)], offset);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float PerlinNoise(float x, float y) {
    // Unit slopes rise by at most the root of a half; this stretches that to a half.
    constexpr float ToHalfRange = 0.70710678f;
    constexpr float Period = 65536;
    const Vec2 point(Repeat(x, Period), Repeat(y, Period));
    const Vec2 inCell = point - glm::floor(point);
    const auto corner = [&](int dx, int dy) {
        return Rise((FloorToInt(point.x) + dx) % int(Period), (FloorToInt(point.y) + dy) % int(Period), inCell - Vec2(dx, dy));
    };
    const float bottom = Lerp(corner(0, 0), corner(1, 0), Fade(inCell.x));
    const float top = Lerp(corner(0, 1), corner(1, 1), Fade(inCell.x));
    return 0.5f + Lerp(bottom, top, Fade(inCell.y)) * ToHalfRange;
}
