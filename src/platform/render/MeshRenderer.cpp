/*
 * Queues a mesh once for each material set on the renderer, after testing its world box against
 * the view.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

Bounds MeshRenderer::WorldBounds() const { return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Owner().LocalToWorld()); }

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh || !queue.IsVisible(WorldBounds())) return;
    for (int i = 0; const auto& material : SharedMaterials()) {
        // Empty slots still advance the counter, so materials keep their sub-mesh. Three materials
        // on two sub-meshes draw 0, 1, 1.
        int subMesh = std::min(i++, mesh->SubMeshCount() - 1);
        if (material) queue.DrawMesh(*mesh, subMesh, *material, Owner().LocalToWorld(), Options());
    }
}

MeshRenderer& AddMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        if (!material) material = Material::Standard();
        // Must come before the move below, which empties the pointer read here.
        renderer.SetSharedMaterials(MaterialList(mesh ? mesh->SubMeshCount() : 1, material));
        renderer.mesh = std::move(mesh);
    });
}
