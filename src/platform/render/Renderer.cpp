/*
 * Manages a renderer's materials and its place in the world's roster.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderWorld.h"

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (materials.empty()) materials.resize(1);
    materials.front() = std::move(value);
}

const MaterialList& Renderer::OwnMaterials() {
    // Copies made earlier are found in instances and kept, so repeated calls clone nothing new.
    // Two slots sharing one material get separate copies.
    for (auto& material : materials)
        if (material && std::ranges::find(instances, material) == instances.end()) material = material->Clone();
    instances = materials;
    return materials;
}

void Renderer::OnEnable() { RenderWorld::Get().renderers.Add(*this); }
void Renderer::OnDisable() { RenderWorld::Get().renderers.Remove(*this); }
