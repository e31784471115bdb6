#pragma once

#include "platform/render/Renderer.h"

class Mesh;

/// Draws a mesh at its object's pose. Without a material it draws nothing.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Bounds WorldBounds() const;
    void Submit(RenderQueue& queue) override;
};

/// Adds a `MeshRenderer` to the object; by default with the standard material.
MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
