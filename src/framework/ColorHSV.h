#pragma once

#include "platform/core/Color.h"

/// A colour as hue, saturation, value and alpha, each 0..1. The hue is in turns and wraps.
class ColorHSV {
public:
    ColorHSV(float h, float s, float v, float a);
    /// Unlike the others, this one clamps the hue instead of wrapping it.
    ColorHSV(float h, float s, float v);
    /// Degrees and percentages.
    ColorHSV(int h, int s, int v, int a = 100);
    explicit ColorHSV(Color c);

    operator Color() const;

    float h() const { return hue; }
    float s() const { return saturation; }
    float v() const { return value; }
    float a() const { return alpha; }
    void SetH(float h) { hue = Clamp01(h - std::floor(h)); }
    void SetS(float s) { saturation = Clamp01(s); }
    void SetV(float v) { value = Clamp01(v); }
    void SetA(float a) { alpha = Clamp01(a); }

    /// The hue takes the shorter way round.
    static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
    static ColorHSV Lerp(Color c1, Color c2, float t) { return Lerp(ColorHSV(c1), ColorHSV(c2), t); }

private:
    float hue = 0, saturation = 0, value = 0, alpha = 1;
};

/// A colour with its hue in degrees. Nothing in it is clamped or wrapped.
struct HSV {
    float H, S, V;

    HSV(float h, float s, float v) : H(h), S(s), V(v) {}
    explicit HSV(Color color);

    Color ColorRGB() const;
    float NormalizedH() const { return H / 360; }
    void SetNormalizedH(float turns) { H = turns * 360; }
};
