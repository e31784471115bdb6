#pragma once

#include "platform/scene/Component.h"

/// Fades and switches its object and all below it. Groups inside groups multiply; a transparent group still blocks.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When off, buttons and sliders below it do nothing, though they still catch touches.
    bool interactable = true;
    /// When off, touches pass through everything below it.
    bool blocksRaycasts = true;

    /// Sets both flags.
    void SetTakesInput(bool value) { interactable = blocksRaycasts = value; }
    /// Opaque and taking input, or transparent and taking none.
    void SetShown(bool value) {
        alpha = value ? 1 : 0;
        SetTakesInput(value);
    }

    /// The product of the alphas of the groups on and above an object.
    static float AlphaOf(const GameObject& object);
    /// Whether every group on and above an object is interactable.
    static bool AllowsInteraction(const GameObject& object);
};
