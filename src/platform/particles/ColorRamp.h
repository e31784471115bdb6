#pragma once

#include <vector>

#include "platform/core/Color.h"

/// Colours along 0..1, blended straight between stops that are listed in rising order. White without any.
struct ColorRamp {
    struct Stop {
        float at = 0;
        Color color;
    };

    std::vector<Stop> stops;

    /// White, and opaque until `from`, then fading to nothing.
    static ColorRamp FadeOut(float from = 0) { return {{{from, Color::White}, {1, Color::White.WithAlpha(0)}}}; }

    Color Evaluate(float t) const;
};
