#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/scene/Component.h"

/// A component that can be seen while it is enabled. Cameras draw it, unless it is under a `ScreenLayer`.
/// A subclass that overrides `OnEnable` or `OnDisable` must call the base.
class Renderer : public Component {
public:
    /// Among blended draws, higher orders go on top. Ground shadows are at -100.
    int sortingOrder = 0;
    /// Multiplies its colours without a material of its own, so it still batches. Below an alpha of 1 it is blended.
    Color tint;

    /// Adds its draws to the queue, unless they are out of sight. It is called only in frames that are drawn, so it must
    /// change nothing that the game can observe.
    virtual void Submit(RenderQueue& queue) = 0;

    /// What it is drawn with now: one material for each sub-mesh. Any beyond those draw the last sub-mesh again.
    const MaterialList& SharedMaterials() const { return materials; }
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterials(MaterialList value) { materials = std::move(value); }
    /// Replaces the first material.
    void SetSharedMaterial(std::shared_ptr<Material> value);

    /// Its own material instances: each material that is not its own yet is first replaced by a copy.
    const MaterialList& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial() { return OwnMaterials().at(0); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    DrawOptions Options() const { return {.sortingOrder = sortingOrder, .tint = tint}; }

private:
    MaterialList materials;
    MaterialList instances;
};
