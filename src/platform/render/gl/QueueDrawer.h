#pragma once

#include "platform/render/DrawPlan.h"
#include "platform/render/Picture.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/GlShaders.h"

/// Turns a render queue into GL calls on whatever target is bound.
class QueueDrawer {
public:
    struct Pass {
        /// Sorted, with depth and fog; otherwise flat and in the order given.
        bool isWorld = true;
        /// When not empty, every material is drawn opaque with this shader.
        std::string replacementShader;
        bool needsRenderType = false;
    };

    explicit QueueDrawer(GlResources& resources);

    /// Plans the queue and sends its data. It must stay as it is until it has been drawn.
    void Load(const RenderQueue& newQueue, Pass newPass);
    void DrawOpaque();
    void DrawRest();
    /// Covers the target with the material, whose shader gets clip-space positions on the far plane. In the world, what
    /// is drawn already stays in front of it. It may come between `DrawOpaque` and `DrawRest`.
    void Cover(const Material& material, const Texture* source, bool behindWorld = false);

    DrawStats stats;

private:
    void Draw(std::span<const DrawPlan::Call> calls);
    void DrawMesh(const DrawPlan::Call& call);
    void DrawStreamed(const GpuObject& geometry, size_t firstIndex, size_t count);
    void ApplyState(const DrawPlan::Call& call, bool hasDepth) const;
    void ApplyMaterial(const std::string& shader, const RenderQueue::Item& item);
    void ApplyView(const GlProgram& program) const;

    GlResources& resources;
    GlShaders shaders;
    std::shared_ptr<GpuObject> stream, screenTriangle, instanceData, boneData;
    const RenderQueue* queue = nullptr;
    Pass pass;
    int passNumber = 0;
    DrawPlan plan;
};
