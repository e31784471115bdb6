#pragma once

#include "platform/core/Math.h"

enum class Ease;

/// Easing curves, for animations that are driven by hand. Time runs from 0 to 1, and only `Linear` and `Spring` clamp it.
namespace EaseHelper {

/// Call it with a time alone, or with the values to go from and to before it.
struct EaseCurve {
    float (*shape)(float);

    float operator()(float value) const { return shape(value); }
    float operator()(float start, float end, float value) const {
        const float eased = shape(value);
        return eased == 1 ? end : LerpUnclamped(start, end, eased);
    }
    Vec3 operator()(Vec3 start, Vec3 end, float value) const { return LerpUnclamped(start, end, shape(value)); }
};

extern const EaseCurve Linear, Spring;
extern const EaseCurve EaseInSine, EaseOutSine, EaseInOutSine;
extern const EaseCurve EaseInQuad, EaseOutQuad, EaseInOutQuad;
extern const EaseCurve EaseInCubic, EaseOutCubic, EaseInOutCubic;
extern const EaseCurve EaseInQuart, EaseOutQuart, EaseInOutQuart;
extern const EaseCurve EaseInQuint, EaseOutQuint, EaseInOutQuint;
extern const EaseCurve EaseInExpo, EaseOutExpo, EaseInOutExpo;
extern const EaseCurve EaseInCirc, EaseOutCirc, EaseInOutCirc;
extern const EaseCurve EaseInElastic, EaseOutElastic, EaseInOutElastic;
extern const EaseCurve EaseInBack, EaseOutBack, EaseInOutBack;
extern const EaseCurve EaseInBounce, EaseOutBounce, EaseInOutBounce;

/// The curve of that kind. An unknown kind is an error, and counts as linear.
float Ease(float value, ::Ease ease);

inline float Slerp(float value) { return value; }
/// Between two angles in degrees by the shorter way; the result is not wrapped.
float Slerp(float start, float end, float value);
/// A dying wobble that starts and ends at 0.
float Punch(float amplitude, float value);

}  // namespace EaseHelper
