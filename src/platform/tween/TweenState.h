#pragma once

#include <optional>

#include "platform/core/Curve.h"
#include "platform/tween/Tween.h"

/// What a tween changes. The tween itself only keeps time.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start value, and returns the distance to go.
    virtual float Begin(const TweenState& tween) = 0;
    /// `progress` is eased, so it may leave 0..1, and incremental loops count on past 1.
    virtual void Apply(float progress) = 0;
    /// A loop has run to its end and the next begins from the start.
    virtual void Rewind() {}
};

/// The options and the clock of one tween. Private to this room.
struct TweenState {
    struct Callback {
        Ref<Object> owner;
        Action action;

        void operator()() const;
    };

    Ref<Object> target;
    std::unique_ptr<Motion> motion;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool relative = false;
    bool additive = false;
    bool speedBased = false;
    bool unscaled = false;
    bool onPhysicsStep = false;
    std::string id;
    Callback onStart, onUpdate, onComplete;

    double elapsed = 0;
    int64_t lastLoop = 0;
    /// How far through its loop it is, before easing.
    float fraction = 0;
    bool begun = false;
    bool over = false;
    /// A sequence keeps its time.
    bool nested = false;

    bool IsActive() const { return !over && target; }
    /// Shows the tween as it stands `time` seconds after it was made.
    void Seek(double time);
    float Eased(float t) const;
};

namespace tween {

/// Hands a new tween to the application. One without a living target is over at once.
Tween Play(Ref<Object> target, std::unique_ptr<Motion> motion, float duration);

}  // namespace tween
