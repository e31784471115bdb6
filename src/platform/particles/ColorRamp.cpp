/*
 * Blends towards the first stop beyond `t` from the one before it; past the last stop, its colour
 * holds.
 */
#include "platform/particles/ColorRamp.h"

Color ColorRamp::Evaluate(float t) const {
    if (stops.empty()) return Color::White;
    for (size_t i = 1; i < stops.size(); ++i) {
        const Stop &from = stops[i - 1], &to = stops[i];
        if (t < to.at) return Lerp(from.color, to.color, InverseLerp(from.at, to.at, t));
    }
    return stops.back().color;
}
