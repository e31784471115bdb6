/*
 * Enters a graphic in `CanvasSystem`'s list of loose graphics if no canvas is found above it on
 * enabling, and withdraws it on disabling.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasSystem.h"

void Graphic::OnEnable() {
    if (Canvas::Of(Owner())) return;
    CanvasSystem::Get().looseGraphics.Add(*this);
    CanvasSystem::Get().ShowInWorld();
}

void Graphic::OnDisable() { CanvasSystem::Get().looseGraphics.Remove(*this); }

Rect Graphic::LocalRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->LocalRect() : Rect{};
}
