#pragma once

#include "framework/wait/Wait.h"
#include "platform/scene/GameObject.h"

class Text;
enum class GameStates;

/// Writes the smoothed frame time across the top of the screen.
class TestFpsDisplay : public Component {
public:
    void DrawGizmos(Gizmos& gizmos) override;

private:
    void Update() override;

    float deltaTime = 0;
};

/// Counts the seconds of play on a label.
class UiTestTimer : public Component {
public:
    Ref<Text> timeText;

private:
    void Awake() override;
    void OnGameStateChange(GameStates state);
    void CountAfterASecond();

    int currentTime = 0;
    Wait nextCount;
};

/// Turns its object as the finger drags sideways.
class StartCubeRotate : public Component {
    void Update() override;
};

namespace Tarvo::Testing {

/// Marks the point of the world that lies behind its own place on the canvas, at a given z.
class CanvasToWorldAbsoluteZTest : public Component {
public:
    bool isTesting = false;
    float absoluteZ = 0;

    void Inspect(Inspector& inspector) override;
    void DrawGizmos(Gizmos& gizmos) override;

private:
    void Update() override;
    void OnDestroy() override { Destroy(testObject); }

    Ref<GameObject> testObject;
};

}  // namespace Tarvo::Testing

using Tarvo::Testing::CanvasToWorldAbsoluteZTest;
