/*
 * Moves, turns and scales its object by scaled frame time, according to the flags in `type`. Start
 * draws the random positions and waits, and Update then advances the motions whose flag is set.
 * Shake and punch share one stepping routine, each with its own state.
 */
#include "ui/widgets/UiSimpleAnimations.h"

#include "platform/canvas/RectTransform.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

constexpr float RestTolerance = 0.01f;

float RandomIn(Vec2 range) { return Random::Range(range.x, range.y); }

}  // namespace

// Runs three phases: swing, ease back, wait. A turn is counted at each limit, so a first shake
// with 3 turns goes to -30, 30 and -30 before easing to 0. `turns` starts at its maximum, which
// makes a new swing begin with its wait.
float UiSimpleAnimations::Swing::Step(Vec2 range, float speed, int turnCount, Vec2 waitRange) {
    if (turns < turnCount) {
        value += Time::Delta() * speed * direction;
        if (direction > 0 ? value >= range.y : value <= range.x) {
            value = Clamp(value, range.x, range.y);
            direction = -direction;
            ++turns;
        }
    } else if (std::abs(value - rest) > RestTolerance) {
        // Easing covers a fraction of what is left and may never land, so the tolerance decides
        // when to snap to rest.
        value = Lerp(value, rest, Time::Delta() * speed);
    } else {
        value = rest;
        wait -= Time::Delta();
        if (wait <= 0) {
            wait = RandomIn(waitRange);
            turns = 0;
        }
    }
    return value;
}

void UiSimpleAnimations::Start() {
    if (type & HorizontalMove) {
        DrawWaitDistance();
        GetComponent<RectTransform>()->SetAnchoredX(RandomIn(horizontalMoveMovementRange));
    }
    if (type & Rotate360) angle = float(Random::Range(0, 180));
    if (type & RotateShake) shake.wait = RandomIn(rotateShakeWaitDuration);
    if (type & ScalePunch) punch.wait = RandomIn(scalePunchWaitDuration);
}

void UiSimpleAnimations::Update() {
    if (type & HorizontalMove) MoveHorizontally();
    if (type & Rotate360) {
        angle = Repeat(angle + Time::Delta() * rotate360Speed, 360);
        Owner().SetLocalEuler({0, 0, angle});
    }
    if (type & RotateShake)
        Owner().SetLocalEuler(
            {0, 0, shake.Step(rotateShakeRotationRange, rotateShakeSpeed, rotateShakeLoopCount, rotateShakeWaitDuration)});
    if (type & ScalePunch)
        Owner().SetLocalScale(
            punch.Step({1, scalePunchTargetScale}, scalePunchSpeed, scalePunchLoopCount, scalePunchWaitDuration));
}

void UiSimpleAnimations::MoveHorizontally() {
    RectTransform& rect = *GetComponent<RectTransform>();
    const float x = rect.AnchoredPosition().x;
    // The pause is spent travelling beyond the range: at speed 2400, a wait of 2 seconds is 4800
    // extra units.
    if (x >= horizontalMoveMovementRange.y + waitDistance) {
        DrawWaitDistance();
        rect.SetAnchoredX(horizontalMoveMovementRange.x);
    } else {
        rect.SetAnchoredX(x + horizontalMoveSpeed * Time::Delta());
    }
}

void UiSimpleAnimations::DrawWaitDistance() { waitDistance = horizontalMoveSpeed * RandomIn(horizontalMoveWaitDuration); }
