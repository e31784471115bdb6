#pragma once

#include "platform/canvas/PointerRouter.h"
#include "platform/core/Roster.h"
#include "platform/core/System.h"

class Canvas;
class Graphic;
class LayoutGroup;

/// Knows the enabled canvases, and runs their part of each frame.
class CanvasSystem : public System<CanvasSystem> {
public:
    Roster<Canvas> canvases;
    /// Those that were on no canvas when they were enabled.
    Roster<Graphic> looseGraphics;
    Roster<LayoutGroup> layoutGroups;

    void Run(Phase phase) override;
    void UpdateLayout();
    /// Makes sure that world canvases and loose graphics get drawn.
    void ShowInWorld();

private:
    void FitScreenCanvases();

    PointerRouter pointers;
    Ref<GameObject> worldRenderer;
};
