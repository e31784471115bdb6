#pragma once

#include "framework/MonoSingleton.h"

class CanvasGroup;

/// The chapter map.
class UiMapManager : public MonoSingleton<UiMapManager> {
public:
    Ref<CanvasGroup> cg;

    /// A chapter is being completed on the map, or is about to be.
    static bool IsMapAnimating();
    static bool IsMapClosed();

private:
    bool isMapAnimating = false;
};
