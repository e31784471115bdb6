/*
 * Builds the GL objects behind meshes, textures and render targets on first use, and fills meshes
 * and textures again when their slot is stale. Each object holds a weak pointer to the context
 * token of `GlResources`; once the token is gone, `Holds` is false and the next use makes new
 * names. `BindTarget` builds on the texture `Bind`, wrapping the texture in a framebuffer. Several
 * helpers act on whatever is bound at the moment, so the order of calls matters.
 */
#include "platform/render/gl/GlResources.h"

#include <fmt/core.h>

#include <utility>

#include "platform/render/Picture.h"

namespace {

// An upper limit: `NewMultisampleTarget` takes fewer when the driver offers fewer.
constexpr int WantedSamples = 4;

// The layout of a mesh vertex in the vertex buffer. `DescribePackedVertex` must name the same
// types and offsets, and `Pack` fills the fields in this order. Colours, normals and surface
// values shrink to bytes to save memory.
struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    std::array<int8_t, 4> normal;
    std::array<uint8_t, 4> surface;
    std::array<uint8_t, 4> bones;
};

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, as they would not fit the byte.
uint8_t ToByte(float value) { return uint8_t(Clamp01(value) * 255 + 0.5f); }
// Cuts towards zero: 0.5 gives 63.5 and so 63. The range is -127 to 127, so that opposite normals
// stay exactly opposite.
int8_t ToSignedByte(float value) { return int8_t(Clamp(value, -1, 1) * 127); }

std::vector<PackedVertex> Pack(const Mesh& mesh) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.Vertices().size());
    for (const Vertex& v : mesh.Vertices()) {
        // The size so far is the index of the current vertex. Bone weights are either absent or
        // run parallel to the vertices, one for each.
        BoneWeight weight = mesh.BoneWeights().empty() ? BoneWeight{} : mesh.BoneWeights()[packed.size()];
        packed.push_back({v.position,
                          v.uv,
                          {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                          {ToSignedByte(v.normal.x), ToSignedByte(v.normal.y), ToSignedByte(v.normal.z), 0},
                          {ToByte(v.gloss), ToByte(v.glow), 0, 0},
                          {weight.first, weight.second, ToByte(weight.blend), 0}});
    }
    return packed;
}

// Records the layout in the bound vertex array, for the buffer that is bound to GL_ARRAY_BUFFER at
// this moment. Both must be bound before the call.
void DescribePackedVertex() {
    constexpr size_t Stride = sizeof(PackedVertex);
    attribute::Point(attribute::Position, 3, GL_FLOAT, false, Stride, offsetof(PackedVertex, position));
    attribute::Point(attribute::Uv, 2, GL_FLOAT, false, Stride, offsetof(PackedVertex, uv));
    attribute::Point(attribute::Color, 4, GL_UNSIGNED_BYTE, true, Stride, offsetof(PackedVertex, color));
    attribute::Point(attribute::Normal, 4, GL_BYTE, true, Stride, offsetof(PackedVertex, normal));
    attribute::Point(attribute::Surface, 4, GL_UNSIGNED_BYTE, true, Stride, offsetof(PackedVertex, surface));
    // Not normalized, unlike the other bytes: a bone number of 7 reaches the shader as 7.0, not
    // 7/255. The blend beside it therefore arrives as 0 to 255 too.
    attribute::Point(attribute::Bones, 4, GL_UNSIGNED_BYTE, false, Stride, offsetof(PackedVertex, bones));
}

// Fills the texture bound to the active unit. A render target gets storage without contents, since
// drawing will fill it.
void Upload(const Texture& texture) {
    bool isTarget = dynamic_cast<const RenderTexture*>(&texture);
    bool isRed = texture.GetFormat() == Texture::Format::Red;
    // Rows are tightly packed. With GL's default alignment of 4, a red texture 3 pixels wide would
    // be read as if each row took 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isRed ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, isRed ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, isTarget ? nullptr : texture.Bytes().data());

    GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // The levels are made once, at upload, and would not follow later drawing into a target. A
    // target that asks for mipmaps is filtered linearly instead.
    bool hasMipmaps = texture.filter == Texture::Filter::Mipmaps && !isTarget;
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // GL's default for shrinking expects mipmaps, and a texture without them would sample as
    // black, so this is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Comes last, because the texels are read above; GL has its own copy by now.
    texture.ReleaseTexels();
}

// Attaches new storage to the bound framebuffer. With 0 samples it is an ordinary buffer, as a
// target with a plain texture needs. The caller owns the returned name.
GLuint AttachBuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RequireCompleteTarget(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("The graphics driver cannot draw a picture of {}x{} pixels", width, height));
}

}  // namespace

void attribute::Point(GLuint location, int size, GLenum type, bool normalized, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, GLsizei(stride), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

GpuObject::~GpuObject() {
    // The names ended with their context. Deleting them now could hit equal numbers that belong to
    // a newer context.
    if (context.expired()) return;
    // Names that were never made are 0, which GL ignores when deleting, so one destructor serves
    // meshes, textures and targets.
    glDeleteVertexArrays(1, &vertexArray);
    for (GLuint buffer : {vertexBuffer, indexBuffer}) glDeleteBuffers(1, &buffer);
    glDeleteFramebuffers(1, &framebuffer);
    for (GLuint buffer : {colorBuffer, depthBuffer}) glDeleteRenderbuffers(1, &buffer);
    glDeleteTextures(1, &texture);
}

std::shared_ptr<GpuObject> GlResources::NewObject() const {
    auto object = std::make_shared<GpuObject>();
    object->context = context;
    return object;
}

std::shared_ptr<GpuObject> GlResources::NewGeometry() const {
    auto object = NewObject();
    glGenVertexArrays(1, &object->vertexArray);
    glGenBuffers(1, &object->vertexBuffer);
    glGenBuffers(1, &object->indexBuffer);
    glBindVertexArray(object->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, object->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, object->indexBuffer);
    return object;
}

std::shared_ptr<GpuObject> GlResources::NewMultisampleTarget(int width, int height) const {
    auto object = NewObject();
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, WantedSamples);
    glGenFramebuffers(1, &object->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, object->framebuffer);
    // The same format as `Upload` gives a texture that is not red: resolving samples by a blit
    // requires equal formats on both sides.
    object->colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    object->depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    RequireCompleteTarget(width, height);
    return object;
}

void GlResources::Bind(const Mesh& mesh) {
    GpuSlot& slot = mesh.gpu;
    if (!Holds(slot)) {
        slot.object = NewGeometry();
        slot.isStale = true;
        // `NewGeometry` has left the vertex array and the vertex buffer bound, which this needs.
        DescribePackedVertex();
    }
    glBindVertexArray(slot.object->vertexArray);
    // Clears the flag while reading it, so an unchanged mesh is not sent again.
    if (!std::exchange(slot.isStale, false)) return;
    std::vector<PackedVertex> packed = Pack(mesh);
    // The vertex array remembers its index buffer but not the GL_ARRAY_BUFFER binding, so just
    // this one is bound again before filling.
    glBindBuffer(GL_ARRAY_BUFFER, slot.object->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(packed).size_bytes(), packed.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.Indices()).size_bytes(), mesh.Indices().data(), GL_STATIC_DRAW);
}

void GlResources::Bind(const Texture* texture) {
    if (!texture) texture = white.get();
    GpuSlot& slot = texture->gpu;
    if (!Holds(slot)) {
        slot.object = NewObject();
        slot.isStale = true;
        // The texture has no storage yet; the stale flag set above makes `Upload` provide it
        // below.
        glGenTextures(1, &slot.object->texture);
    }
    glBindTexture(GL_TEXTURE_2D, slot.object->texture);
    if (std::exchange(slot.isStale, false)) Upload(*texture);
}

const GpuObject& GlResources::BindTarget(const RenderTexture& target) {
    // Creates the texture with its storage, which must exist before it can be attached to a
    // framebuffer.
    if (!Holds(target.gpu)) Bind(&target);
    GpuObject& object = *target.gpu.object;
    bool isNew = !object.framebuffer;
    if (isNew) glGenFramebuffers(1, &object.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, object.framebuffer);
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, object.texture, 0);
        if (target.DepthBits() > 0) {
            // 24 bits asked give 24, and 16 or fewer give 16; with 0 the target has no depth
            // buffer at all.
            GLenum format = target.DepthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
            object.depthBuffer = AttachBuffer(GL_DEPTH_ATTACHMENT, format, 0, target.Width(), target.Height());
        }
        RequireCompleteTarget(target.Width(), target.Height());
    }
    // The viewport belongs to the context and not to the framebuffer, so it is set on each call,
    // not just for a new target.
    glViewport(0, 0, target.Width(), target.Height());
    return object;
}

// Leaves the target bound and the viewport at its size. The call waits until the device has
// finished drawing, and the first row read is the bottom one.
Texture GlResources::Read(const RenderTexture& target) {
    BindTarget(target);
    Texture copy(target.Width(), target.Height());
    glReadPixels(0, 0, copy.Width(), copy.Height(), GL_RGBA, GL_UNSIGNED_BYTE, copy.EditBytes().data());
    return copy;
}
