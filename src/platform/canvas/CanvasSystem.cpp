/*
 * Fits the screen canvases in the input phase, routes touches in the pointer phase, and in the
 * layout phase fits again and arranges the layout groups. It also creates, on first demand, the
 * object that draws canvases in the world.
 */
#include "platform/canvas/CanvasSystem.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRenderers.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/scene/Scene.h"

namespace {

int DepthOf(const GameObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Input) FitScreenCanvases();
    if (phase == Phase::Pointer) pointers.Route();
    if (phase == Phase::Layout) UpdateLayout();
}

void CanvasSystem::UpdateLayout() {
    FitScreenCanvases();
    std::vector<std::pair<int, Ref<LayoutGroup>>> groups;
    layoutGroups.ForEach([&](LayoutGroup& group) { groups.emplace_back(DepthOf(group.Owner()), group); });
    // The deepest go first, so a group inside another is arranged before the one that holds it.
    // Groups of equal depth keep the roster's order.
    std::ranges::stable_sort(groups, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : groups) Guarded("a layout group", [&] { entry.second->Arrange(); });
}

void CanvasSystem::ShowInWorld() {
    if (worldRenderer) return;
    worldRenderer = Scenes::Persistent().CreateObject("World Canvases");
    worldRenderer->Add<WorldCanvasRenderer>();
}

void CanvasSystem::FitScreenCanvases() {
    canvases.ForEach([](Canvas& canvas) {
        if (canvas.mode != CanvasMode::Screen) return;
        if (Ref<CanvasScaler> scaler = canvas.GetComponent<CanvasScaler>()) scaler->Fit();
    });
}
