#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Image;
class Material;
class MeshRenderer;

/// Colours a slot while a limb is held over it.
class LimbSlotVisualController : public Component {
public:
    Color normalColor;
    Color highlightedColor;
    Color lockColor;
    Ref<Image> slotImage;
    // Optional: the line from the slot to its limb, and the outlines of both.
    Ref<Image> lineImage;
    Ref<Image> lineOutline;
    Ref<Image> slotOutline;

    void Init() { CloseOutline(); }
    /// The limb is welcome.
    void Highlight();
    /// The limb would be swapped or refused.
    void Grow();
    void Shrink();
    void OpenOutline(Color color);
    void CloseOutline();

private:
    void Tint(Color color);
};

/// A solid slot marker that swells and changes its material.
class SlotVisual : public Component {
public:
    static constexpr Vec3 growedScale{1.35f, 1.35f, 1.35f};

    Ref<MeshRenderer> renderer;
    std::shared_ptr<Material> grownMaterial;
    std::shared_ptr<Material> originalMaterial;

    void Grow();
    void Shrink();
    void SetActive(bool active);

private:
    bool isGrown = false;
};
