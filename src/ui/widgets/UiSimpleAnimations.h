#pragma once

#include "platform/scene/GameObject.h"

/// Idle motions that need no tween. Ranges are (min, max), and waits are in seconds.
class UiSimpleAnimations : public Component {
public:
    enum Type { None = 0, HorizontalMove = 1, Rotate360 = 2, RotateShake = 4, ScalePunch = 8 };

    /// A set of `Type` flags.
    int type = None;
    Vec2 horizontalMoveMovementRange{-670, 670};
    float horizontalMoveSpeed = 2400;
    Vec2 horizontalMoveWaitDuration{1, 3};
    float rotate360Speed = -100;
    float rotateShakeSpeed = 90;
    Vec2 rotateShakeRotationRange{-30, 30};
    int rotateShakeLoopCount = 3;
    Vec2 rotateShakeWaitDuration{3, 5};
    float scalePunchTargetScale = 1.8f;
    float scalePunchSpeed = 0.5f;
    int scalePunchLoopCount = 3;
    Vec2 scalePunchWaitDuration{2, 4};

private:
    /// A value that goes to and fro for some turns, settles at its rest, waits, and starts again.
    struct Swing {
        float rest = 0;
        float direction = 1;
        float value = rest;
        int turns = std::numeric_limits<int>::max();
        float wait = 0;

        float Step(Vec2 range, float speed, int turnCount, Vec2 waitRange);
    };

    void Start() override;
    void Update() override;
    void MoveHorizontally();
    void DrawWaitDistance();

    float waitDistance = 0;
    float angle = 0;
    Swing shake{.rest = 0, .direction = -1};
    Swing punch{.rest = 1, .direction = 1};
};
