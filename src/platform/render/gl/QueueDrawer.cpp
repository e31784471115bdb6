/*
 * Draws a `RenderQueue` with GL. `Load` turns the queue into a plan of calls and sends their
 * shared data to the device; `DrawOpaque` and `DrawRest` then draw the two halves of the plan, and
 * `Cover` fills the target with one material. Each draw sets the fixed state, then the program
 * with its uniforms, then issues the triangles. `Load` must come before any of these, and the
 * queue must stay unchanged until the pass is done, since the plan and the view are read from it
 * while drawing.
 */
#include "platform/render/gl/QueueDrawer.h"

#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"

namespace {

/// Shader time starts over after this many seconds, before a float gets too coarse for it.
constexpr double TimePeriod = 3600;

// Gives the buffer new storage each time, so that draws already issued keep the data they were
// given.
template <class T> void Fill(GLenum target, GLuint buffer, const std::vector<T>& data) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(data).size_bytes(), data.data(), GL_STREAM_DRAW);
}

void Fill(const GpuObject& geometry, const std::vector<StreamVertex>& vertices, const std::vector<uint32_t>& indices) {
    // Must come first: the index buffer binding belongs to the bound vertex array, and filling
    // without this would change the one used last.
    glBindVertexArray(geometry.vertexArray);
    Fill(GL_ARRAY_BUFFER, geometry.vertexBuffer, vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer, indices);
}

std::shared_ptr<GpuObject> NewStream(const GlResources& resources) {
    auto geometry = resources.NewGeometry();
    constexpr size_t Stride = sizeof(StreamVertex);
    attribute::Point(attribute::Position, 3, GL_FLOAT, false, Stride, offsetof(StreamVertex, position));
    attribute::Point(attribute::Color, 4, GL_FLOAT, false, Stride, offsetof(StreamVertex, color));
    attribute::Point(attribute::Uv, 2, GL_FLOAT, false, Stride, offsetof(StreamVertex, uv));
    // The custom values use the locations of a mesh's normal and surface, which is why streamed
    // things need their own shader variant.
    attribute::Point(attribute::Custom0, 4, GL_FLOAT, false, Stride, offsetof(StreamVertex, custom0));
    attribute::Point(attribute::Custom1, 4, GL_FLOAT, false, Stride, offsetof(StreamVertex, custom1));
    return geometry;
}

std::shared_ptr<GpuObject> NewBuffer(const GlResources& resources) {
    auto object = resources.NewObject();
    glGenBuffers(1, &object->vertexBuffer);
    return object;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Passes as many components as the shader declares, starting at x. Other types are left untouched.
void SetUniform(const GlProgram::Uniform& uniform, Vec4 value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
    }
}

unsigned VariantOf(const RenderQueue::Item& item, bool isWorld) {
    const Material& material = *item.material;
    // For a mesh, a count above 0 means that it is skinned. Things without a mesh are streamed,
    // whatever their count.
    unsigned bits = !item.mesh ? unsigned(variant::Streamed) : item.count > 0 ? unsigned(variant::Skinned) : 0;
    if (item.options.texture || material.MainTexture()) bits |= variant::Textured;
    if (material.GetTexture("_DetailAlbedoMap")) bits |= variant::Detailed;
    if (material.Has("_Cutoff")) bits |= variant::CutOff;
    // A streamed, textured item with fog gets 1 + 4 + 32 = 37 in the world, and 5 in a screen
    // layer.
    if (material.fog && isWorld) bits |= variant::Fogged;
    if (material.blend == Blend::Premultiplied) bits |= variant::Premultiplied;
    return bits;
}

}  // namespace

QueueDrawer::QueueDrawer(GlResources& resources)
    : resources(resources),
      stream(NewStream(resources)),
      screenTriangle(NewStream(resources)),
      instanceData(NewBuffer(resources)),
      boneData(NewBuffer(resources)) {
    // One triangle that reaches beyond the screen: its long side passes through the corner (1, 1),
    // and the texture coordinates run from 0 to 1 across the visible part. This avoids the seam
    // that two triangles would have.
    Fill(*screenTriangle, {{{-1, -1, 1}, {}, {0, 0}}, {{-1, 3, 1}, {}, {0, 2}}, {{3, -1, 1}, {}, {2, 0}}}, {0, 1, 2});
    // Lets a depth equal to the stored one pass. The triangle above lies at z 1, the value that a
    // clear leaves, so a sky there shows where nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    // Pulls decals towards the eye, so that they win against the surface they lie on. `ApplyState`
    // switches it on for them.
    glPolygonOffset(-1, -4);
    glDisable(GL_DITHER);
}

void QueueDrawer::Load(const RenderQueue& newQueue, Pass newPass) {
    queue = &newQueue;
    pass = std::move(newPass);
    // Makes each program fetch the view again on its next use, even if the same queue is loaded
    // twice.
    ++passNumber;
    plan.Make(*queue, pass.isWorld ? DrawPlan::Order::World : DrawPlan::Order::AsGiven);
    if (!plan.indices.empty()) Fill(*stream, queue->StreamVertices(), plan.indices);
    if (!plan.instances.empty()) Fill(GL_ARRAY_BUFFER, instanceData->vertexBuffer, plan.instances);
}

void QueueDrawer::DrawOpaque() { Draw(std::span(plan.calls).first(plan.opaqueCalls)); }
void QueueDrawer::DrawRest() { Draw(std::span(plan.calls).subspan(plan.opaqueCalls)); }

// The item has no mesh and no clip, so it takes the streamed variant and turns the scissor off.
// The source, when given, stands in for `_MainTex`.
void QueueDrawer::Cover(const Material& material, const Texture* source, bool behindWorld) {
    RenderQueue::Item item{.material = &material, .options = {.texture = source}};
    ApplyState({.item = &item, .blend = material.blend}, behindWorld);
    ApplyMaterial(material.shader, item);
    DrawStreamed(*screenTriangle, 0, 3);
}

void QueueDrawer::Draw(std::span<const DrawPlan::Call> calls) {
    bool isReplaced = !pass.replacementShader.empty();
    // A copy, because the blend may be changed below and the plan must stay as it is.
    for (DrawPlan::Call call : calls) {
        const RenderQueue::Item& item = *call.item;
        // A replacement shader is applied to meshes alone, and when the pass asks for it, just to
        // those whose material names a render type.
        if (isReplaced && (!item.mesh || (pass.needsRenderType && item.material->renderType.empty()))) continue;
        if (isReplaced) call.blend = Blend::Opaque;
        ApplyState(call, pass.isWorld);
        // The variant still follows the item's own material, so a replacement shader is compiled
        // with CUT_OFF for a material that has a cutoff.
        ApplyMaterial(isReplaced ? pass.replacementShader : item.material->shader, item);
        item.mesh ? DrawMesh(call) : DrawStreamed(*stream, call.first, call.count);
    }
    // Clearing and copying obey the clip too.
    glDisable(GL_SCISSOR_TEST);
}

void QueueDrawer::DrawMesh(const DrawPlan::Call& call) {
    using Instance = DrawPlan::Instance;
    const Mesh& mesh = *call.item->mesh;
    std::span<const uint32_t> indices = mesh.SubMeshIndices(call.item->subMesh);
    if (indices.empty()) return;
    // Before the instance buffer is bound: it selects the vertex array that the attributes below
    // go into, and an upload changes the GL_ARRAY_BUFFER binding.
    resources.Bind(mesh);

    glBindBuffer(GL_ARRAY_BUFFER, instanceData->vertexBuffer);
    // OpenGL ES 3.0 cannot start at a given instance, so the attributes are pointed at the first
    // one of this call instead.
    size_t start = call.first * sizeof(Instance);
    attribute::Point(attribute::Tint, 4, GL_FLOAT, false, sizeof(Instance), start + offsetof(Instance, tint), 1);
    // The three rows of the matrix take the locations 7, 8 and 9, one for each `Vec4`.
    for (GLuint row = 0; row < 3; ++row)
        attribute::Point(attribute::Rows + row, 4, GL_FLOAT, false, sizeof(Instance),
                         start + offsetof(Instance, rows) + row * sizeof(Vec4), 1);

    if (call.boneCount > 0) {
        // Binds the buffer to the general target too, which the two calls below fill. Block 0 is
        // what a shader's uniform block uses unless told otherwise.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, boneData->vertexBuffer);
        // Takes the full size even for a few bones, because the buffer must be as large as the
        // block in the shader. The new storage leaves earlier draws their bones.
        glBufferData(GL_UNIFORM_BUFFER, DrawPlan::BonesPerCall * sizeof(DrawPlan::Rows), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, call.boneCount * sizeof(DrawPlan::Rows), &plan.bones[call.firstBone]);
    }
    // The span lies within the mesh's index list, so the distance is the first index: a submesh
    // that starts at index 300 begins at byte 1200.
    size_t offset = (indices.data() - mesh.Indices().data()) * sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset), call.count);
    ++stats.drawCalls;
    // 36 indices drawn for 10 instances count as 36 / 3 * 10 = 120 triangles.
    stats.triangles += int(indices.size() / 3 * call.count);
}

void QueueDrawer::DrawStreamed(const GpuObject& geometry, size_t firstIndex, size_t count) {
    glBindVertexArray(geometry.vertexArray);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += int(count / 3);
}

void QueueDrawer::ApplyState(const DrawPlan::Call& call, bool hasDepth) const {
    const Material& material = *call.item->material;
    // Without the test GL writes no depth either, so screen layers leave the depth buffer alone.
    Switch(GL_DEPTH_TEST, hasDepth && material.depthTest);
    // A call whose blend differs from its material's writes no depth, as when a replacement shader
    // draws an alpha material as opaque.
    glDepthMask(material.depthWrite && call.blend == material.blend);
    Switch(GL_CULL_FACE, !material.doubleSided);
    // Front faces run clockwise here. A mirroring transform reverses them, and without the switch
    // the wrong side would be culled.
    glFrontFace(call.isMirrored ? GL_CCW : GL_CW);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);

    Switch(GL_BLEND, call.blend != Blend::Opaque);
    // Alpha has factors of its own so that an opaque target stays opaque: drawing 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(call.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        call.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const std::optional<Rect>& clip = call.item->options.clip;
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    int left = RoundToInt(clip->min.x), bottom = RoundToInt(clip->min.y);
    // Both edges are rounded before subtracting, so that neighbouring clips meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11. A negative size would be a GL error, so an
    // inverted clip becomes empty.
    glScissor(left, bottom, std::max(RoundToInt(clip->max.x) - left, 0), std::max(RoundToInt(clip->max.y) - bottom, 0));
}

void QueueDrawer::ApplyMaterial(const std::string& shader, const RenderQueue::Item& item) {
    GlProgram& program = shaders.Get(shader, VariantOf(item, pass.isWorld));
    glUseProgram(program.id);
    // Uniform values stay in the program, so the view is set once for each program and pass, while
    // the properties below are set for each draw because materials share programs.
    if (program.pass != passNumber) ApplyView(program);
    program.pass = passNumber;

    GLint unit = 0;
    for (const GlProgram::Uniform& uniform : program.properties) {
        const ShaderProperties& own = *item.material;
        // The material's own value wins over the global one of the same name.
        const ShaderProperties& source = own.Has(uniform.name) ? own : RenderSettings::Get().globals;
        if (uniform.type != GL_SAMPLER_2D) {
            SetUniform(uniform, source.GetVector(uniform.name));
            continue;
        }
        glActiveTexture(GL_TEXTURE0 + unit);
        resources.Bind(item.options.texture && uniform.name == "_MainTex" ? item.options.texture
                                                                          : source.GetTexture(uniform.name).get());
        // Each sampler gets the next unit, counted from 0 again for each draw.
        glUniform1i(uniform.location, unit++);
    }
}

void QueueDrawer::ApplyView(const GlProgram& program) const {
    const RenderView& view = queue->View();
    const RenderSettings& settings = RenderSettings::Get();
    const std::pair<std::string_view, Vec4> vectors[] = {
        {"uCameraPosition", Vec4(view.position, 1)},
        {"uPixelSize", Vec4(view.pixelSize, 0, 0)},
        {"uTime", Vec4(float(std::fmod(Time::Now(), TimePeriod)))},
        {"uFogRange", Vec4(settings.fogStart, 1 / std::max(settings.fogEnd - settings.fogStart, 0.01f), 0, 0)},
        {"uFogColor", settings.fogColor.ToVec4()},
        {"uSunDirection", Vec4(Normalized(settings.sunDirection), 0)},
        {"uSunColor", settings.sunColor.ToVec4()},
        {"uSkyLight", settings.skyLight.ToVec4()},
        {"uGroundLight", settings.groundLight.ToVec4()},
        {"uRimColor", settings.rimColor.ToVec4()},
    };
    for (const GlProgram::Uniform& uniform : program.viewUniforms) {
        if (uniform.type == GL_FLOAT_MAT4) {
            // A matrix of any other name receives projection and view combined.
            Mat4 matrix = uniform.name == "uView" ? view.view : view.projection * view.view;
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        }
        for (const auto& [name, value] : vectors)
            if (name == uniform.name) SetUniform(uniform, value);
    }
}
