#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/Math.h"

/// A point of a curve, with its slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic curve through keys. It holds its end values outside them, and is 0 without any.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);

    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points = {{0, 0}, {1, 1}});
    /// A smooth line through (time, value) points.
    static Curve Smooth(const std::vector<Vec2>& points);
    static Curve EaseInOut(float from = 0, float to = 1) { return {{0, from}, {1, to}}; }
    static Curve Constant(float value) { return {{0, value}}; }

    float Evaluate(float time) const;
    /// Adds a key and smooths the slopes round it. False when there is a key at that time already.
    bool AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    void SmoothTangents(size_t index);

    std::vector<Keyframe> keys;
};
