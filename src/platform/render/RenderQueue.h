#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Color.h"

class Material;
class Mesh;
class Texture;

/// A vertex of geometry that is made anew for each frame. The two custom values mean what the shader makes of them.
struct StreamVertex {
    Vec3 position;
    Color color;
    Vec2 uv;
    Vec4 custom0;
    Vec4 custom1;
};

struct DrawOptions {
    /// In the world, blended draws follow the opaque ones: by sorting order, then from far to near, then in the order
    /// given. On a screen layer everything is drawn in the order given.
    int sortingOrder = 0;
    /// The point whose distance sorts the draw; by default the middle of what is drawn. Draws that must keep their
    /// order, such as the images of one canvas, give the same point.
    std::optional<Vec3> sortPoint;
    /// Takes the place of the material's "_MainTex".
    const Texture* texture = nullptr;
    /// Nothing is drawn outside this rectangle, in pixels from the bottom left.
    std::optional<Rect> clip;
    /// For meshes: multiplies the colours without breaking a batch. Below an alpha of 1 the draw is blended.
    Color tint;
};

/// The point of view from which a queue is drawn.
struct RenderView {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position;
    Vec3 right = vec::Right;
    Vec3 up = vec::Up;
    Vec3 forward = vec::Forward;
    Vec2 pixelSize{1, 1};
    /// Nothing beyond this depth can be seen, for the far plane or the fog.
    float sightDistance = 1e9f;

    /// Looks along +z at a rectangle of the x-y plane, and sees 1000 units before and behind it.
    static RenderView Flat(Rect area, Vec2 pixelSize);
};

/// Collects what one view shows in one frame. It keeps pointers to meshes, materials and textures, which must last
/// until the frame is drawn; geometry and bones are copied.
class RenderQueue {
public:
    /// One draw: a sub-mesh, or without a mesh a run of the streamed indices.
    struct Item {
        const Material* material;
        const Mesh* mesh;
        int subMesh;
        Mat4 matrix;
        /// A range of `Bones()` for a mesh, of `StreamIndices()` otherwise.
        uint32_t first, count;
        float depth;
        DrawOptions options;
    };

    /// Empties the queue for another view.
    void Begin(const RenderView& newView);

    const RenderView& View() const { return view; }
    /// False when a world box is sure to be out of sight.
    bool IsVisible(const Bounds& bounds) const;

    void DrawMesh(const Mesh& mesh, int subMesh, const Material& material, const Mat4& localToWorld,
                  const DrawOptions& options = {});
    /// Each matrix takes the mesh's vertices to where its bone now puts them in the world.
    void DrawSkinned(const Mesh& mesh, int subMesh, const Material& material, std::span<const Mat4> boneMatrices,
                     const DrawOptions& options = {});
    /// Triangles in world space. Neighbours in the drawing order with the same material, texture and clip become one call.
    void DrawGeometry(std::span<const StreamVertex> vertices, std::span<const uint32_t> indices, const Material& material,
                      const DrawOptions& options = {});
    /// The same for quads: four vertices each, in order round the edge.
    void DrawQuads(std::span<const StreamVertex> vertices, const Material& material, const DrawOptions& options = {});

    const std::vector<Item>& Items() const { return items; }
    const std::vector<Mat4>& Bones() const { return bones; }
    const std::vector<StreamVertex>& StreamVertices() const { return streamVertices; }
    const std::vector<uint32_t>& StreamIndices() const { return streamIndices; }

private:
    float DepthOf(Vec3 middle, const DrawOptions& options) const;
    void AddStreamed(std::span<const StreamVertex> vertices, size_t firstIndex, const Material& material,
                     const DrawOptions& options);

    RenderView view;
    std::array<Vec4, 6> planes;
    std::vector<Item> items;
    std::vector<Mat4> bones;
    std::vector<StreamVertex> streamVertices;
    std::vector<uint32_t> streamIndices;
};
