#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"

/// A queue put in drawing order and grouped into as few calls as it allows, with the data that those calls read.
struct DrawPlan {
    /// As many as the smallest uniform block of OpenGL ES 3.0 holds; see common.glsl.
    static constexpr size_t BonesPerCall = 341;

    using Rows = glm::mat3x4;

    struct Instance {
        Color tint;
        /// For a skinned mesh, the first number is the place of its first bone within the call.
        Rows rows;
    };

    struct Call {
        /// The first of its items, which stands for them all.
        const RenderQueue::Item* item;
        Blend blend;
        bool isMirrored;
        /// A range of `instances` for a mesh, of `indices` otherwise.
        size_t first, count;
        size_t firstBone, boneCount;
    };

    enum class Order {
        World,  ///< opaque calls from near to far, then blended ones from far to near
        AsGiven,
    };

    void Make(const RenderQueue& queue, Order order);

    std::vector<Call> calls;
    /// In world order, how many of the calls are opaque.
    size_t opaqueCalls = 0;
    std::vector<Instance> instances;
    std::vector<Rows> bones;
    std::vector<uint32_t> indices;

private:
    void Append(const RenderQueue& queue, const RenderQueue::Item& item);
};
