/*
 * Binds a list of bones to a mesh and queues the skinned mesh for drawing. Both ways of binding
 * end in one check, which keeps bones and bind poses at equal length, so one index serves both
 * lists. Drawing first tests a box round the bones and only then computes matrices.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> value) {
    std::vector<Mat4> poses;
    poses.reserve(value.size());
    // With this pose, `BoneMatrix` gives the owner's own matrix until a bone moves: bone *
    // inverse(bone) * owner.
    for (Ref<GameObject> bone : value) poses.push_back(glm::inverse(bone->LocalToWorld()) * Owner().LocalToWorld());
    SetBones(std::move(value), std::move(poses));
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<GameObject>> value, std::vector<Mat4> poses) {
    if (value.size() != poses.size() || value.size() > MaxBones)
        throw std::invalid_argument(fmt::format("A skin takes up to {} bones, each with a bind pose", MaxBones));
    bones = std::move(value);
    bindPoses = std::move(poses);
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t bone) const {
    return bone < bones.size() && bones[bone] ? bones[bone]->LocalToWorld() * bindPoses[bone] : Owner().LocalToWorld();
}

void SkinnedMeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh) return;
    // No vertex is farther from its bone than the mesh is across.
    Vec3 start = bones.empty() || !bones[0] ? Owner().Position() : bones[0]->Position();
    Bounds bounds{start, start};
    for (Ref<GameObject> bone : bones)
        if (bone) bounds.Encapsulate(bone->Position());
    float margin = Length(mesh->LocalBounds().Transformed(BoneMatrix(0)).Size());
    if (!queue.IsVisible({bounds.min - margin, bounds.max + margin})) return;

    // At least one matrix, so a mesh without bones is drawn with its owner's.
    std::vector<Mat4> matrices(std::max<size_t>(bones.size(), 1));
    for (size_t i = 0; i < matrices.size(); ++i) matrices[i] = BoneMatrix(i);
    const Mesh& shown = farMesh && Distance(start, queue.View().position) > farDistance ? *farMesh : *mesh;
    for (int i = 0; const auto& material : SharedMaterials()) {
        // Materials beyond the last submesh draw that one again: three on two submeshes take 0, 1,
        // 1.
        int subMesh = std::min(i++, shown.SubMeshCount() - 1);
        if (material) queue.DrawSkinned(shown, subMesh, *material, matrices, Options());
    }
}
