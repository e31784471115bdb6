/*
 * Builds the pause layer: a panel with a shade and a ribbon, and a button outside that panel. A
 * click goes to UiPauseButton, which holds the stick controller, and that in turn holds the
 * animator for the button's two bars. Joints are found by name, so the names given to the bars
 * must match the controller's list.
 */
#include "content/interface/Screens.h"
#include "platform/animation/Animator.h"
#include "ui/settings/UiPausePanel.h"

namespace content {

using namespace kit;

namespace {

constexpr float StickGap = 17;

std::shared_ptr<const AnimatorController> StickController() {
    auto cross = [](Pose pose, float) {
        // Pose entries follow the order of `joints`. Each offset cancels the bar's resting place:
        // the left bar rests at -17, so +17 brings it to the middle, where the opposite tilts make
        // a cross.
        pose[0] = {.offset = {StickGap, 0, 0}, .euler = {0, 0, 45}};
        pose[1] = {.offset = {-StickGap, 0, 0}, .euler = {0, 0, -45}};
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->joints = {"LeftStick", "RightStick"};
    controller->parameters = {{"ToCross", AnimatorParameterKind::Trigger}, {"ToStick", AnimatorParameterKind::Trigger}};
    controller->states = {{.name = "Sticks"}, {.name = "Cross", .clips = {{.sample = cross}}}};
    controller->transitions = {{.to = "Cross", .parameter = "ToCross"}, {.to = "Sticks", .parameter = "ToStick"}};
    return controller;
}

void AddPauseButton(GameObject& parent) {
    const ButtonParts button = BlankButton(parent, "PauseButton", Pin(anchor::BottomLeft, {24, 24}, {120, 124}), Tone::Cream);
    Patch(button.face, At(-StickGap, 0, 20, 62), palette::Ink).Owner().SetName("LeftStick");
    Patch(button.face, At(StickGap, 0, 20, 62), palette::Ink).Owner().SetName("RightStick");
    UiStickController& sticks = button.face.Add<UiStickController>();
    sticks.animator = button.face.Add<Animator>([](Animator& animator) {
        animator.controller = StickController();
        // The bars must still move while the game's clock is stopped.
        animator.useUnscaledTime = true;
    });
    UiPauseButton& pause = button.Owner().Add<UiPauseButton>();
    pause.stickController = sticks;
    button.OnClick(&pause, &UiPauseButton::ToggleButton);
}

}  // namespace

void AddPauseScreen(GameObject& canvas) {
    UiPausePanel& pause = Node(canvas, "Pause").Add<UiPausePanel>();
    pause.pausePanelCg = Group(pause.Owner(), "Panel", Fill(), false);
    Backdrop(pause.pausePanelCg->Owner(), 0.5f);
    Ribbon(pause.pausePanelCg->Owner(), "PAUSED", At(0, 200, 700, 170), Tone::Blue);
    // A sibling of the panel, added after it, so the button does not hide with the panel and lies
    // above its shade.
    AddPauseButton(SafeArea(pause.Owner()));
}

}  // namespace content
