/*
 * Computes eased progress from a curve kind and a time. Only the In shape of each family is
 * written out, apart from the bounce, which is written as Out; `Evaluate` picks the family and
 * mirrors it.
 */
#include "platform/tween/Ease.h"

#include "platform/core/Math.h"

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;

float OutBounce(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5 / 2.75) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float In(Family family, float t, float overshoot = BackOvershoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * Pi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            // The formula gives about -0.0005 at 0, so both ends are returned exactly.
            if (t == 0 || t == 1) return t;
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - OutBounce(1 - t);
    }
    return t;
}

}  // namespace

float tween::Evaluate(Ease ease, float t) {
    if (ease < Ease::InSine || ease > Ease::InOutBounce) return t;
    // The kinds come in threes, In, Out and InOut; the last two are the first one mirrored.
    const int index = int(ease) - int(Ease::InSine);
    // Relies on the order of `Ease` matching `Family`. `OutQuad` has index 4: 4 / 3 is 1, `Quad`,
    // and 4 % 3 is 1, the Out shape, so 0.5 gives 0.75.
    const auto family = Family(index / 3);
    switch (index % 3) {
        case 0: return In(family, t);
        case 1: return 1 - In(family, 1 - t);
        // Each half runs the In curve at double speed and half height: for `Quad`, 0.25 gives
        // 0.125 and 0.75 gives 0.875.
        default: return t < 0.5f ? In(family, 2 * t, InOutBackOvershoot) / 2 : 1 - In(family, 2 - 2 * t, InOutBackOvershoot) / 2;
    }
}
