#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

/// What a component's `Inspect` describes itself to: the developer overlay, or a test that presses its buttons.
/// Each field returns true when its value has just been changed, and a button when it has just been pressed.
class Inspector {
public:
    virtual ~Inspector() = default;

    virtual bool Button(std::string_view label) = 0;
    virtual bool Field(std::string_view label, bool& value) = 0;
    virtual bool Field(std::string_view label, int& value) = 0;
    virtual bool Field(std::string_view label, float& value) = 0;
    virtual bool Field(std::string_view label, double& value) = 0;
    virtual bool Field(std::string_view label, std::string& value) = 0;
    virtual bool Field(std::string_view label, Vec2& value) = 0;
    virtual bool Field(std::string_view label, Vec3& value) = 0;
    virtual bool Field(std::string_view label, Color& value) = 0;
    virtual bool Choice(std::string_view label, int& index, const std::vector<std::string_view>& names) = 0;
    /// A value that can only be read.
    virtual void Show(std::string_view label, std::string_view text) = 0;

    /// An enum whose values count from 0.
    template <class E> bool Enum(std::string_view label, E& value, const std::vector<std::string_view>& names) {
        int index = int(value);
        bool changed = Choice(label, index, names);
        value = E(index);
        return changed;
    }
};
