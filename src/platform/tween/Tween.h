#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Ease.h"

class Curve;
class GameObject;
struct TweenState;

enum class Loop {
    Restart,
    Yoyo,         ///< every second loop runs backwards
    Incremental,  ///< each loop goes on from where the last one ended
};

enum class RotateMode {
    Shortest,
    Beyond360,  ///< through the angles as given, full turns included
};

/// Refers to a running tween. Safe to use when it is empty or the tween is over; `co_await` waits until it completes or is
/// killed.
///
/// A tween first moves in the next tween phase, so its options are chained on straight after it is made. It defaults to `OutQuad`
/// on scaled time, reads its start value when its delay ends, runs on inactive objects, and ends silently with its target.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    /// Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// Out and back is two `Yoyo` loops.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative() const;
    /// Relative, and added on top of whatever else moves the value meanwhile.
    Tween SetAdditive() const;
    /// The duration is a speed, in units or degrees a second.
    Tween SetSpeedBased() const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetOnPhysicsStep() const;
    Tween SetId(std::string id) const;

    /// Each callback is dropped if its owner dies first. A killed tween calls nothing.
    Tween OnStart(Ref<Object> owner, Action callback) const;
    Tween OnUpdate(Ref<Object> owner, Action callback) const;
    Tween OnComplete(Ref<Object> owner, Action callback) const;

    /// Waiting out its delay, or moving.
    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;

    Pause operator co_await() const {
        return While([tween = *this] { return tween.IsActive(); });
    }

private:
    friend class TweenSequence;

    std::weak_ptr<TweenState> state;
};

/// Tweens laid out on one time line, which loops and is killed as a whole. Its own ease is linear.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(Ref<Object> target);

    /// Takes over a tween that has not moved yet, and plays it after all that came before.
    TweenSequence& Append(const Tween& tween);
    /// The same, starting together with the one appended last.
    TweenSequence& Join(const Tween& tween);

private:
    TweenSequence& Insert(float time, const Tween& tween);

    float lastStart = 0;
};

namespace tween {

// Any value: float, Vec2, Vec3 or Color. The getter and setter are only called while `target` lives.

template <class T> Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                            std::type_identity_t<std::function<void(T)>> set, T end, float duration);

/// Reports each value from `from` to `to`.
Tween Value(Ref<Object> target, float from, float to, float duration, std::function<void(float)> report);

// Poses. The target is the object.

Tween Move(Ref<GameObject> object, Vec3 end, float duration);
Tween MoveX(Ref<GameObject> object, float end, float duration);
Tween MoveY(Ref<GameObject> object, float end, float duration);
Tween MoveZ(Ref<GameObject> object, float end, float duration);
Tween LocalMove(Ref<GameObject> object, Vec3 end, float duration);
Tween LocalMoveX(Ref<GameObject> object, float end, float duration);
Tween LocalMoveY(Ref<GameObject> object, float end, float duration);
Tween LocalMoveZ(Ref<GameObject> object, float end, float duration);

/// A relative turn is never shortened. `Beyond360` starts from angles between -180 and 180.
Tween Rotate(Ref<GameObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<GameObject> object, Vec3 degrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<GameObject> object, Quat end, float duration);

Tween Scale(Ref<GameObject> object, Vec3 end, float duration);
Tween Scale(Ref<GameObject> object, float end, float duration);
Tween ScaleY(Ref<GameObject> object, float end, float duration);

/// At an even pace along a Catmull-Rom curve from where the object is through `points`.
Tween Path(Ref<GameObject> object, std::vector<Vec3> points, float duration);

// Punches spring out by an offset and back, `vibrato` swings a second but at least out and back. `elasticity` is how far the
// back swings go past the start, from 0 to 1. Shakes jump about at random, `vibrato` times a second, ever less; `randomness` is
// how many degrees a jump may stray from straight back. All are local, and end where they began.

Tween PunchPosition(Ref<GameObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<GameObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<GameObject> object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<GameObject> object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Ref<GameObject> object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Ref<GameObject> object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90);
Tween Shake(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
            int vibrato = 10, float randomness = 90);

/// Kills the tweens of exactly this target: an object's are not its components' or its children's.
void Kill(Ref<Object> target);
void KillId(std::string_view id);
void KillAllExcept(std::string_view sparedId);
int ActiveCount();

}  // namespace tween
