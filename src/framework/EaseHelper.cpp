/*
 * Defines the easing curves as constants, each wrapping a plain function from time to progress,
 * and adds helpers that pick a curve by kind, turn between angles or wobble. All curves but Linear
 * and Spring forward to `tween::Evaluate`, as does Ease. Nothing here keeps state between calls.
 */
#include "framework/EaseHelper.h"

#include "platform/core/Log.h"
#include "platform/tween/Ease.h"

namespace EaseHelper {
namespace {

// The kind is a template argument because EaseCurve holds a bare function pointer, which can carry
// no data; each kind thus gets a function of its own.
template <::Ease Kind> float Shape(float t) { return tween::Evaluate(Kind, t); }

float SpringShape(float time) {
    const float t = Clamp01(time);
    // The damped sine and the extra 1.2 both vanish at t = 1, so the curve ends on 1. It
    // overshoots on the way: at t = 0.5 it is already about 1.05.
    return (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

}  // namespace

// `constinit` makes these ready before any dynamic initialisation, so other globals may use them
// while they are being set up.
constinit const EaseCurve Linear{Clamp01};
constinit const EaseCurve Spring{SpringShape};
constinit const EaseCurve EaseInSine{Shape<::Ease::InSine>};
constinit const EaseCurve EaseOutSine{Shape<::Ease::OutSine>};
constinit const EaseCurve EaseInOutSine{Shape<::Ease::InOutSine>};
constinit const EaseCurve EaseInQuad{Shape<::Ease::InQuad>};
constinit const EaseCurve EaseOutQuad{Shape<::Ease::OutQuad>};
constinit const EaseCurve EaseInOutQuad{Shape<::Ease::InOutQuad>};
constinit const EaseCurve EaseInCubic{Shape<::Ease::InCubic>};
constinit const EaseCurve EaseOutCubic{Shape<::Ease::OutCubic>};
constinit const EaseCurve EaseInOutCubic{Shape<::Ease::InOutCubic>};
constinit const EaseCurve EaseInQuart{Shape<::Ease::InQuart>};
constinit const EaseCurve EaseOutQuart{Shape<::Ease::OutQuart>};
constinit const EaseCurve EaseInOutQuart{Shape<::Ease::InOutQuart>};
constinit const EaseCurve EaseInQuint{Shape<::Ease::InQuint>};
constinit const EaseCurve EaseOutQuint{Shape<::Ease::OutQuint>};
constinit const EaseCurve EaseInOutQuint{Shape<::Ease::InOutQuint>};
constinit const EaseCurve EaseInExpo{Shape<::Ease::InExpo>};
constinit const EaseCurve EaseOutExpo{Shape<::Ease::OutExpo>};
constinit const EaseCurve EaseInOutExpo{Shape<::Ease::InOutExpo>};
constinit const EaseCurve EaseInCirc{Shape<::Ease::InCirc>};
constinit const EaseCurve EaseOutCirc{Shape<::Ease::OutCirc>};
constinit const EaseCurve EaseInOutCirc{Shape<::Ease::InOutCirc>};
constinit const EaseCurve EaseInElastic{Shape<::Ease::InElastic>};
constinit const EaseCurve EaseOutElastic{Shape<::Ease::OutElastic>};
constinit const EaseCurve EaseInOutElastic{Shape<::Ease::InOutElastic>};
constinit const EaseCurve EaseInBack{Shape<::Ease::InBack>};
constinit const EaseCurve EaseOutBack{Shape<::Ease::OutBack>};
constinit const EaseCurve EaseInOutBack{Shape<::Ease::InOutBack>};
constinit const EaseCurve EaseInBounce{Shape<::Ease::InBounce>};
constinit const EaseCurve EaseOutBounce{Shape<::Ease::OutBounce>};
constinit const EaseCurve EaseInOutBounce{Shape<::Ease::InOutBounce>};

float Ease(float value, ::Ease ease) {
    // The test relies on the order of the enum: a kind placed outside Linear to InOutBounce would
    // be turned away.
    if (ease >= ::Ease::Linear && ease <= ::Ease::InOutBounce) return tween::Evaluate(ease, value);
    Log::Error("Undefined ease used: {0}. Using linear instead...", int(ease));
    return value;
}

float Slerp(float start, float end, float value) {
    const float turn = end - start;
    // From 350 to 10, the turn of -340 becomes 20, so halfway gives 360 and not 180. One full turn
    // is corrected at most.
    return start + (std::abs(turn) > 180 ? turn - 360 * Sign(turn) : turn) * value;
}

float Punch(float amplitude, float value) {
    constexpr float Period = 0.3f;
    // At 1 the formula would still leave about 0.0008 of the amplitude.
    if (value == 0 || value == 1) return 0;
    // The swing halves with each 0.1 of time and crosses zero every 0.15.
    return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * Pi / Period);
}

}  // namespace EaseHelper
