#pragma once

#include "platform/render/Renderer.h"

class Mesh;

/// Draws a mesh whose vertices follow bone objects. Figures with the same mesh and material share their draw calls.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr int MaxBones = 128;

    /// Modelled in this object's space, round the bones as they stood when they were bound. It can be swapped for any
    /// other mesh made for the same bones.
    std::shared_ptr<Mesh> mesh;
    /// When given, a simpler mesh that is drawn in its place beyond `farDistance` from the camera.
    std::shared_ptr<Mesh> farMesh;
    float farDistance = 0;

    /// Binds the bones in the pose that they have now; a mesh's bone numbers are places in this list.
    void SetBones(std::vector<Ref<GameObject>> value);
    /// The same with given bind poses, each of which takes the mesh's space to its bone's.
    void SetBones(std::vector<Ref<GameObject>> value, std::vector<Mat4> poses);
    const std::vector<Ref<GameObject>>& Bones() const { return bones; }

    void Submit(RenderQueue& queue) override;

private:
    Mat4 BoneMatrix(size_t bone) const;

    std::vector<Ref<GameObject>> bones;
    std::vector<Mat4> bindPoses;
};
