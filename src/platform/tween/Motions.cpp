/*
 * Supplies the motions behind the tween functions: plain values, turns, swings and paths. Each
 * public function wraps a getter and setter in a `Property`, builds a motion on it and hands that
 * to `tween::Play`. A motion reads its start value in `Begin`, not when it is made, and returns
 * the distance to cover, from which a speed-based tween gets its duration. After that `Apply`
 * writes the value for a given progress, which can pass 1 in incremental loops. `Begin` must
 * therefore run before `Apply`.
 */
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenState.h"

namespace {

/// How to read and write a value.
template <class T> struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

template <class T>
Property<T> PropertyOf(Ref<GameObject> object, T (GameObject::*get)() const, GameObject& (GameObject::*set)(T)) {
    // Both lambdas copy the reference, since they outlive this call, and dereference it on each
    // use. They may only be called while the object lives, which holds because the same object is
    // made the tween's target.
    return {[=] { return (*object.*get)(); }, [=](T value) { (*object.*set)(value); }};
}

Property<Vec3> PositionOf(Ref<GameObject> object) { return PropertyOf(object, &GameObject::Position, &GameObject::SetPosition); }
Property<Vec3> LocalPositionOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}
Property<Vec3> ScaleOf(Ref<GameObject> object) {
    return PropertyOf<Vec3>(object, &GameObject::LocalScale, &GameObject::SetLocalScale);
}
Property<Vec3> LocalEulerOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalEuler, &GameObject::SetLocalEuler);
}
Property<Quat> RotationOf(Ref<GameObject> object) { return PropertyOf(object, &GameObject::Rotation, &GameObject::SetRotation); }
Property<Quat> LocalRotationOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
}

// Makes one axis of a vector look like a value of its own.
Property<float> AxisOf(Property<Vec3> vector, int axis) {
    return {[get = vector.get, axis] { return get()[axis]; },
            [vector, axis](float value) {
                // The whole vector is read anew for each write, so the other axes keep what was
                // last put there. That lets a `MoveX` and a `MoveY` run on one object together.
                Vec3 whole = vector.get();
                whole[axis] = value;
                vector.set(whole);
            }};
}

// These overloads let `ValueMotion` measure a change in the same way for numbers, colors and
// vectors.
float Length(float value) { return std::abs(value); }
float Length(Color color) { return glm::length(color.ToVec4()); }
using ::Length;

// Moves a value in a straight line from where `Begin` finds it.
template <class T> class ValueMotion final : public Motion {
public:
    ValueMotion(Property<T> property, T end) : property(std::move(property)), end(end) {}

    float Begin(const TweenState& tween) override {
        additive = tween.additive;
        start = property.get();
        // `change` has to be taken before `end` is overwritten. With a start of 2 and a relative
        // end of 3, the change is 3 and the end becomes 5.
        change = tween.relative ? end : end - start;
        if (tween.relative) end = start + change;
        return Length(change);
    }

    void Apply(float progress) override {
        // An additive tween adds only the step since its last call, so other writers' changes
        // survive. With a change of 8, going from 0.25 to 0.5 adds 2. Otherwise the value is set
        // outright, and progress 1 writes `end` itself to avoid a rounding error.
        if (additive)
            property.set(property.get() + change * (progress - std::exchange(applied, progress)));
        else
            property.set(progress == 1 ? end : start + change * progress);
    }

private:
    Property<T> property;
    T start{}, change{}, end;
    bool additive = false;
    // The progress already added to the value, kept up only by an additive tween. Applying 0 later
    // takes exactly that share back out.
    float applied = 0;
};

/// Along the shortest arc, or angle by angle where the way round matters.
class TurnMotion final : public Motion {
public:
    TurnMotion(Property<Quat> property, Quat end, Vec3 degrees, RotateMode mode)
        : property(std::move(property)), end(end), degrees(degrees), byAngles(mode == RotateMode::Beyond360) {}

    float Begin(const TweenState& tween) override {
        start = property.get();
        // A relative turn must go by angles, since a quaternion cannot tell a turn of 360 degrees
        // from none. This is decided here because `SetRelative` is called after the motion is
        // made.
        byAngles = byAngles || tween.relative;
        if (!byAngles) return Angle(start, end);
        startDegrees = ToEuler(start);
        // Brings each start angle to its equivalent nearest zero, so 350 becomes -10. An absolute
        // turn to 360 then covers 370 degrees.
        for (int axis = 0; axis < 3; ++axis) startDegrees[axis] = DeltaAngle(0, startDegrees[axis]);
        // From here on `degrees` is an offset from the start. A relative turn was given as one
        // already.
        if (!tween.relative) degrees -= startDegrees;
        return Length(degrees);
    }

    void Apply(float progress) override {
        // The unclamped form lets incremental loops carry on past the end rotation.
        property.set(byAngles ? Euler(startDegrees + degrees * progress) : SlerpUnclamped(start, end, progress));
    }

private:
    Property<Quat> property;
    Quat start, end;
    Vec3 startDegrees, degrees;
    bool byAngles;
};

/// Swings through offsets from the start value; swing `i` takes `i + 1` shares of the time, so they slow down as they fade.
class SwingMotion final : public Motion {
public:
    SwingMotion(Property<Vec3> property, std::vector<Vec3> offsets) : property(std::move(property)), offsets(std::move(offsets)) {
        // The closing zero brings the value home, and guarantees at least one swing for `Apply` to
        // index. `this->` is needed because the parameter of the same name has just been moved
        // from.
        this->offsets.push_back(vec::Zero);
    }

    float Begin(const TweenState& tween) override {
        start = property.get();
        // The pointer stays valid because the tween state owns this motion and so outlives it.
        clock = &tween;
        // Swings report no distance, so a speed-based one gets a duration of 0 and finishes on its
        // first step.
        return 0;
    }

    void Apply(float) override {
        // The ease shapes each swing, not the whole.
        const size_t count = offsets.size();
        // Three swings make 1 + 2 + 3 = 6 shares. At a fraction of 0.75 that is 4.5; the loop
        // takes off 1 and 2, leaving 1.5 of the last swing's 3 shares, so it is halfway home. The
        // loop stops at the last swing, so rounding cannot push the index out of range.
        float shares = clock->fraction * float(count * (count + 1) / 2);
        size_t swing = 0;
        while (swing + 1 < count && shares > float(swing + 1)) shares -= float(++swing);
        // Each swing sets out from where the one before it ended, and the first from the start
        // value.
        const Vec3 from = swing > 0 ? offsets[swing - 1] : vec::Zero;
        property.set(start + LerpUnclamped(from, offsets[swing], clock->Eased(shares / float(swing + 1))));
    }

private:
    Property<Vec3> property;
    std::vector<Vec3> offsets;
    Vec3 start;
    const TweenState* clock = nullptr;
};

// Follows a curve at an even pace by measuring it first. `Begin` fills a table of distances at
// evenly spaced samples, and `Apply` looks up which sample lies at the wanted distance.
class PathMotion final : public Motion {
public:
    PathMotion(Property<Vec3> property, std::vector<Vec3> points) : property(std::move(property)), points(std::move(points)) {}

    float Begin(const TweenState& tween) override {
        const Vec3 start = property.get();
        if (tween.relative)
            for (Vec3& point : points) point += start;
        // The path must begin at the object, but a first point already there is not doubled.
        // `points` is never empty after this, which `Apply` needs for `points.back()`.
        if (points.empty() || Distance(points.front(), start) > SamePoint) points.insert(points.begin(), start);
        distances = {0};
        // Three points make two segments, so 20 steps and 21 entries. With a single point the loop
        // does not run, the length stays 0 and `PointAt`, which needs two points, is not called.
        for (size_t i = 1; i <= (points.size() - 1) * SamplesPerSegment; ++i)
            distances.push_back(distances.back() + Distance(PointAt(float(i - 1)), PointAt(float(i))));
        return distances.back();
    }

    void Apply(float progress) override {
        // The end is written exactly. A path of no length also goes straight there, which keeps
        // the lookup below from running on a table with nothing to search.
        if (progress >= 1 || distances.back() <= 0) return property.set(points.back());
        const float distance = std::max(progress, 0.f) * distances.back();
        // Leaving the last entry out of the search means `next` can at most point to it, never
        // past it. The first entry is 0 and the distance is not negative, so `next[-1]` exists
        // too.
        const auto next = std::upper_bound(distances.begin(), distances.end() - 1, distance);
        // With distances 0, 1 and 3, a distance of 2 lies halfway between samples 1 and 2, giving
        // sample 1.5.
        property.set(PointAt(float(next - distances.begin() - 1) + InverseLerp(next[-1], *next, distance)));
    }

private:
    static constexpr size_t SamplesPerSegment = 10;
    static constexpr float SamePoint = 1e-4f;

    // Sample 15 is the middle of the second segment. The very last sample would fall into a
    // segment after the end, so the index is held back and `t` becomes 1 instead.
    Vec3 PointAt(float sample) const {
        const size_t i = std::min(size_t(sample) / SamplesPerSegment, points.size() - 2);
        const float t = sample / SamplesPerSegment - float(i);
        const Vec3 b = points[i], c = points[i + 1];
        // An end point has no neighbor on its outer side, so one is made by mirroring the inner
        // point through it.
        const Vec3 a = i > 0 ? points[i - 1] : b * 2 - c;
        const Vec3 d = i + 2 < points.size() ? points[i + 2] : c * 2 - b;
        // The cubic gives `b` at 0 and `c` at 1, so the curve passes through each point and
        // neighboring segments meet.
        return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (d - a + (b - c) * 3) * t) * t) * (t / 2);
    }

    Property<Vec3> property;
    std::vector<Vec3> points;
    /// Along the curve, to each sample.
    std::vector<float> distances;
};

template <class T> Tween Change(Ref<Object> target, Property<T> property, T end, float duration) {
    return tween::Play(target, std::make_unique<ValueMotion<T>>(std::move(property), end), duration);
}

// Takes the end both as a rotation and as angles, since which one is used is settled only when the
// tween begins.
Tween Turn(Ref<Object> target, Property<Quat> property, Quat end, Vec3 degrees, float duration, RotateMode mode) {
    return tween::Play(target, std::make_unique<TurnMotion>(std::move(property), end, degrees, mode), duration);
}

/// The last swing is the one home.
int SwingCount(float duration, int vibrato) { return std::max(2, int(float(vibrato) * duration)); }

Tween Punch(Ref<Object> target, Property<Vec3> property, Vec3 punch, float duration, int vibrato, float elasticity) {
    // A duration of 0.5 with a vibrato of 10 gives 5 swings. The loop makes 4, with factors 1,
    // -0.8, 0.6 and -0.4 at full elasticity, and `SwingMotion` adds the fifth, back to the start.
    // At elasticity 0 the back swings stop at the start value.
    const int count = SwingCount(duration, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i + 1 < count; ++i)
        offsets.push_back(punch * (1 - float(i) / float(count)) * (i % 2 ? -Clamp01(elasticity) : 1));
    return tween::Play(target, std::make_unique<SwingMotion>(std::move(property), std::move(offsets)), duration);
}

// Makes its offsets when the tween is created, so each loop of one shake repeats the same jumps.
Tween Jolt(Ref<Object> target, Property<Vec3> property, float duration, Vec3 strength, int vibrato, float randomness) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vec3> offsets;
    float heading = Random::Range(0.f, 360.f);
    for (int i = 0; i + 1 < count; ++i) {
        const Vec3 direction = Euler(0, Random::Range(-randomness, randomness), heading) * vec::Right;
        // The strength scales each axis separately, so a zero there keeps that axis still.
        offsets.push_back(direction * strength * (1 - float(i) / float(count)));
        // Half a turn sends the next jump to the opposite side, give or take `randomness`. At 0
        // the jumps go back and forth along one line.
        heading += 180 + Random::Range(-randomness, randomness);
    }
    return tween::Play(target, std::make_unique<SwingMotion>(std::move(property), std::move(offsets)), duration)
        .SetEase(Ease::Linear);
}

}  // namespace

namespace tween {

template <class T> Tween To(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                            std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    // `T` is deduced from `end` alone, so callers can pass lambdas as getter and setter.
    return Change<T>(target, {std::move(get), std::move(set)}, end, duration);
}

// The template's body is visible only here, so a further value type needs its own line in this
// list to link.
template Tween To<float>(Ref<Object>, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<Vec2>(Ref<Object>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To<Vec3>(Ref<Object>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To<Color>(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Value(Ref<Object> target, float from, float to, float duration, std::function<void(float)> report) {
    // The getter always answers `from`, as there is no stored value to read.
    return Change<float>(target, {[from] { return from; }, std::move(report)}, to, duration);
}

Tween Move(Ref<GameObject> object, Vec3 end, float duration) { return Change(object, PositionOf(object), end, duration); }
Tween MoveX(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(PositionOf(object), 0), end, duration);
}
Tween MoveY(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(PositionOf(object), 1), end, duration);
}
Tween MoveZ(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(PositionOf(object), 2), end, duration);
}

Tween LocalMove(Ref<GameObject> object, Vec3 end, float duration) {
    return Change(object, LocalPositionOf(object), end, duration);
}
Tween LocalMoveX(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(LocalPositionOf(object), 0), end, duration);
}
Tween LocalMoveY(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(LocalPositionOf(object), 1), end, duration);
}
Tween LocalMoveZ(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(LocalPositionOf(object), 2), end, duration);
}

Tween Rotate(Ref<GameObject> object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(object, RotationOf(object), Euler(degrees), degrees, duration, mode);
}

Tween LocalRotate(Ref<GameObject> object, Vec3 degrees, float duration, RotateMode mode) {
    return Turn(object, LocalRotationOf(object), Euler(degrees), degrees, duration, mode);
}

Tween LocalRotate(Ref<GameObject> object, Quat end, float duration) {
    // The angles matter only if the tween is later made relative, when they are taken as the
    // offset.
    return Turn(object, LocalRotationOf(object), end, ToEuler(end), duration, RotateMode::Shortest);
}

Tween Scale(Ref<GameObject> object, Vec3 end, float duration) { return Change(object, ScaleOf(object), end, duration); }
Tween Scale(Ref<GameObject> object, float end, float duration) { return Scale(object, Vec3(end), duration); }
Tween ScaleY(Ref<GameObject> object, float end, float duration) {
    return Change(object, AxisOf(ScaleOf(object), 1), end, duration);
}

Tween Path(Ref<GameObject> object, std::vector<Vec3> points, float duration) {
    return Play(object, std::make_unique<PathMotion>(PositionOf(object), std::move(points)), duration);
}

Tween PunchPosition(Ref<GameObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, LocalPositionOf(object), punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<GameObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Swings work on vectors, so this one moves the Euler angles and not the quaternion.
    return Punch(object, LocalEulerOf(object), punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<GameObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, ScaleOf(object), punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Ref<GameObject> object, float duration, Vec3 strength, int vibrato, float randomness) {
    return Jolt(object, LocalPositionOf(object), duration, strength, vibrato, randomness);
}

Tween ShakeRotation(Ref<GameObject> object, float duration, Vec3 strength, int vibrato, float randomness) {
    return Jolt(object, LocalEulerOf(object), duration, strength, vibrato, randomness);
}

Tween ShakeScale(Ref<GameObject> object, float duration, Vec3 strength, int vibrato, float randomness) {
    return Jolt(object, ScaleOf(object), duration, strength, vibrato, randomness);
}

Tween Shake(Ref<Object> target, std::function<Vec3()> get, std::function<void(Vec3)> set, float duration, Vec3 strength,
            int vibrato, float randomness) {
    return Jolt(target, {std::move(get), std::move(set)}, duration, strength, vibrato, randomness);
}

}  // namespace tween
