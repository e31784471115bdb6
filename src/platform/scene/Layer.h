#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// One of up to 32 named groups of objects, which queries and cameras select by mask. A name makes its layer on first use.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    uint32_t Bit() const { return 1u << index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index = 0;
};

/// A set of layers, as in `LayerMask{"Gate", "Human"}`.
struct LayerMask {
    uint32_t bits = 0;

    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= layer.Bit();
    }

    static LayerMask All() { return ~LayerMask(); }
    bool Contains(Layer layer) const { return bits & layer.Bit(); }
    LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }
};
