/*
 * Converts between RGB and HSV, working with hue in sixths of a turn.
 */
#include "platform/core/Hsv.h"

Vec3 RgbToHsv(Color color) {
    const float value = std::max({color.r, color.g, color.b});
    const float chroma = value - std::min({color.r, color.g, color.b});
    // Greys leave here, before the divisions by chroma.
    if (chroma <= 0 || value <= 0) return {0, 0, value};

    const float sixths = value == color.r   ? (color.g - color.b) / chroma
                         : value == color.g ? 2 + (color.b - color.r) / chroma
                                            : 4 + (color.r - color.g) / chroma;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps
    // to 11/12.
    return {Repeat(sixths / 6, 1), chroma / value, value};
}

Color HsvToRgb(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        const float sixths = Repeat(shift + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1), 1};
}
