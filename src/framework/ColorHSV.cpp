/*
 * Converts RGB colours to hue, saturation and value and back, and blends them by hue.
 */
#include "framework/ColorHSV.h"

#include "platform/core/Hsv.h"

ColorHSV::ColorHSV(float h, float s, float v, float a) : saturation(Clamp01(s)), value(Clamp01(v)), alpha(Clamp01(a)) { SetH(h); }

ColorHSV::ColorHSV(float h, float s, float v) : hue(Clamp01(h)), saturation(Clamp01(s)), value(Clamp01(v)) {}

// 360 degrees make a whole turn, so an `h` of 360 wraps to 0.
ColorHSV::ColorHSV(int h, int s, int v, int a) : ColorHSV(float(h) / 360, float(s) / 100, float(v) / 100, float(a) / 100) {}

ColorHSV::ColorHSV(Color c) : alpha(c.a) {
    Vec3 hsv = RgbToHsv(c);
    SetH(hsv.x);
    SetS(hsv.y);
    SetV(hsv.z);
}

ColorHSV::operator Color() const { return HsvToRgb(hue, saturation, value).WithAlpha(alpha); }

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t) {
    // From 0.9 to 0.1, `to` becomes 1.1, so halfway lies at about 1.0, which wraps to red; a plain
    // mean of 0.5 would give cyan.
    float from = c1.hue, to = c2.hue;
    if (to - from > 0.5f)
        from += 1;
    else if (from - to > 0.5f)
        to += 1;
    // Wrapped here and again by the constructor, so that a hue that rounds up to 1 becomes 0.
    float hue = ::Lerp(from, to, t);
    return {hue - std::floor(hue), ::Lerp(c1.saturation, c2.saturation, t), ::Lerp(c1.value, c2.value, t),
            ::Lerp(c1.alpha, c2.alpha, t)};
}

// The alpha is dropped, so ColorRGB cannot give it back.
HSV::HSV(Color color) {
    Vec3 hsv = RgbToHsv(color);
    SetNormalizedH(hsv.x);
    S = hsv.y;
    V = hsv.z;
}

Color HSV::ColorRGB() const { return HsvToRgb(NormalizedH(), S, V); }
