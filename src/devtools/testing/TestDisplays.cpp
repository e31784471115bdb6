/*
 * Shows small aids on the running game: a frame-time label, a play timer, an object turned by
 * dragging and a marker for canvas-to-world conversion. Label and marker are worked out in Update
 * and drawn from the stored result in DrawGizmos. The timer runs on events instead: a change of
 * game state starts or stops a chain of one-second waits.
 */
#include "devtools/testing/TestDisplays.h"

#include "framework/input/InputManager.h"
#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/overlay/Gizmos.h"
#include "platform/overlay/Inspector.h"
#include "ui/panels/UIManager.h"

// Moves a tenth of the way to the newest frame time, so a single slow frame hardly shows: from
// 0.016, a frame of 0.056 gives 0.020.
void TestFpsDisplay::Update() { deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f; }

void TestFpsDisplay::DrawGizmos(Gizmos& gizmos) {
    if (deltaTime <= 0) return;
    const std::string text =
        fmt::format("{} ms ({} fps)", FormatNumber(deltaTime * 1000, "0.0"), FormatNumber(1 / deltaTime, "0"));
    gizmos.Label({text, {0, 0}, float(Screen::Height() * 4 / 100), Color::Red});
}

void UiTestTimer::Awake() { GameManager::OnGameStateChange.Add(this, &UiTestTimer::OnGameStateChange); }

void UiTestTimer::OnGameStateChange(GameStates state) {
    // Killed before anything else, so that a repeated Gameplay state leaves one chain of waits
    // running, not two that count double.
    TarvoWait::Kill(nextCount);
    if (state == GameStates::Gameplay) return CountAfterASecond();
    currentTime = 0;
    timeText->SetText("0");
}

void UiTestTimer::CountAfterASecond() {
    nextCount = Wait::JustWait(this, 1).OnComplete([this] {
        timeText->SetText(std::to_string(++currentTime));
        CountAfterASecond();
    });
}

void StartCubeRotate::Update() {
    if (InputManager::ScreenTouching()) Owner().Rotate(vec::Up * (-36 * InputManager::DragDelta().x * Time::Delta()));
}

void CanvasToWorldAbsoluteZTest::Update() {
    // There is no camera between two levels.
    if (!isTesting || !CameraManager::Find()) return;
    if (!testObject) testObject = GameObject::Create("TestObject");
    testObject->SetPosition(UIManager::CanvasToWorldPosAbsoluteZ(Owner().Position(), absoluteZ));
}

void CanvasToWorldAbsoluteZTest::Inspect(Inspector& inspector) {
    inspector.Field("isTesting", isTesting);
    inspector.Field("absoluteZ", absoluteZ);
}

void CanvasToWorldAbsoluteZTest::DrawGizmos(Gizmos& gizmos) {
    if (isTesting && testObject) gizmos.Sphere(testObject->Position(), 0.1f, Color::Red);
}
