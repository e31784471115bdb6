#include "platform/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace {

/// Only the names matter, never their numbers, so the table can serve every application of a process.
std::deque<std::string>& LayerNames() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = LayerNames();
    index = uint8_t(std::ranges::find(names, name) - names.begin());
    if (index < names.size()) return;
    if (index == 32) throw std::length_error("No room for the layer " + std::string(name));
    names.emplace_back(name);
}
