/*
 * Evaluates and edits piecewise cubic curves, held as keys in order of time. AddKey keeps that
 * order and derives the slopes round the new key again, so Smooth is just repeated insertion, and
 * Linear replaces the slopes Smooth left with those of the straight segments.
 */
#include "platform/core/Curve.h"

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) : keys(keys) { std::ranges::stable_sort(this->keys, {}, &Keyframe::time); }

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve = Smooth(points);
    for (size_t i = 1; i < curve.keys.size(); ++i)
        curve.keys[i - 1].outTangent = curve.keys[i].inTangent = Slope(curve.keys[i - 1], curve.keys[i]);
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve;
    for (Vec2 point : points) curve.AddKey(point.x, point.y);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here, not in the search.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // Time is now strictly inside the ends, so both neighbours exist and the span is above zero,
    // even among keys of equal time.
    auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    const Keyframe &from = next[-1], &to = *next;
    float span = to.time - from.time;
    float t = (time - from.time) / span;
    float rest = 1 - t;
    // Slopes are per unit of time, hence the span. From (0, 0) to (2, 4) with slopes of 2, time
    // 0.5 gives 0.625 + 0.375 = 1.
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

bool Curve::AddKey(float time, float value) {
    auto place = std::ranges::lower_bound(keys, time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == time) return false;
    size_t index = size_t(place - keys.begin());
    keys.insert(place, {time, value});
    // The neighbours' slopes look at this key too.
    for (size_t i = index > 0 ? index - 1 : 0; i <= index + 1 && i < keys.size(); ++i) SmoothTangents(i);
    return true;
}

void Curve::SmoothTangents(size_t index) {
    // An end key uses its one segment, and a lone key gets 0.
    keys[index].inTangent = keys[index].outTangent =
        Slope(keys[index > 0 ? index - 1 : 0], keys[std::min(index + 1, keys.size() - 1)]);
}
