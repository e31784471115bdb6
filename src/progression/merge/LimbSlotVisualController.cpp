/*
 * Recolours a merge slot, its line and their outlines through one component, and through another
 * scales a solid marker and swaps its material, remembering whether it has grown.
 */
#include "progression/merge/LimbSlotVisualController.h"

#include "platform/canvas/Image.h"
#include "platform/render/MeshRenderer.h"

void LimbSlotVisualController::Highlight() {
    OpenOutline(highlightedColor);
    Tint(highlightedColor);
}

void LimbSlotVisualController::Grow() {
    OpenOutline(lockColor);
    Tint(lockColor);
}

void LimbSlotVisualController::Shrink() {
    CloseOutline();
    Tint(normalColor);
}

void LimbSlotVisualController::OpenOutline(Color color) {
    for (Ref<Image> outline : {lineOutline, slotOutline}) {
        if (!outline) continue;
        outline->color = color;
        outline->SetEnabled(true);
    }
}

void LimbSlotVisualController::CloseOutline() {
    for (Ref<Image> outline : {lineOutline, slotOutline})
        if (outline) outline->SetEnabled(false);
}

// The slot image is required, unlike the line image, which is tested first.
void LimbSlotVisualController::Tint(Color color) {
    slotImage->color = color;
    if (lineImage) lineImage->color = color;
}

void SlotVisual::Grow() {
    // The exchange sets the flag and yields its old value, so a second Grow in a row returns
    // before touching scale or material.
    if (std::exchange(isGrown, true)) return;
    Owner().SetLocalScale(growedScale);
    renderer->SetSharedMaterial(grownMaterial);
}

void SlotVisual::Shrink() {
    if (!std::exchange(isGrown, false)) return;
    Owner().SetLocalScale(1);
    renderer->SetSharedMaterial(originalMaterial);
}

void SlotVisual::SetActive(bool active) { Owner().SetActive(active); }
