#pragma once

#include <GLES3/gl3.h>

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

/// The attribute locations of common.glsl.
namespace attribute {
enum : GLuint { Position, Color, Uv, Normal, Surface, Bones, Tint, Rows, Custom0 = Normal, Custom1 = Surface };

/// Points an attribute into the bound buffer. A divisor of 1 steps it for each instance.
void Point(GLuint location, int size, GLenum type, bool normalized, size_t stride, size_t offset, GLuint divisor = 0);
}  // namespace attribute

/// The GL names behind one mesh, texture or target. They are deleted with it, unless their context has gone already.
struct GpuObject {
    ~GpuObject();

    std::weak_ptr<void> context;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    GLuint texture = 0, framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
};

/// Sends meshes and textures to the device when they are first used and whenever they have changed.
class GlResources {
public:
    /// Leaves its vertex array bound.
    void Bind(const Mesh& mesh);
    /// Binds to the active texture unit; null is white.
    void Bind(const Texture* texture);
    /// Makes it the target of drawing.
    const GpuObject& BindTarget(const RenderTexture& target);
    Texture Read(const RenderTexture& target);

    std::shared_ptr<GpuObject> NewObject() const;
    /// An empty vertex array with its two buffers, all bound.
    std::shared_ptr<GpuObject> NewGeometry() const;
    /// A multisampled target, which must be resolved to be read.
    std::shared_ptr<GpuObject> NewMultisampleTarget(int width, int height) const;

private:
    bool Holds(const GpuSlot& slot) const { return slot.object && !slot.object->context.expired(); }

    std::shared_ptr<void> context = std::make_shared<int>();
    std::shared_ptr<Texture> white = Texture::Generate(1, 1, [](Vec2) { return Color::White; });
};
