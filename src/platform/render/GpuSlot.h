#pragma once

#include <cstdint>
#include <memory>

/// Where a mesh or a texture keeps its copy on the graphics device. The copy is made when the asset is first drawn,
/// and a copied asset starts without one.
struct GpuSlot {
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        isStale = true;
        return *this;
    }

    std::shared_ptr<struct GpuObject> object;
    bool isStale = true;
};
