/*
 * Runs a component's own Inspect code against an inspector that draws nothing. It reports each
 * control as untouched, save the one whose label matches, which it presses or overwrites with the
 * wanted value. Press and Set make an inspector for a single Inspect call and then look whether
 * the label came by; the typed overloads pass through Write, which leaves the match to Button.
 */
#pragma once

#include <any>
#include <stdexcept>

#include "platform/overlay/Inspector.h"
#include "platform/scene/Component.h"

/// Works one control of a component's inspector, found by its label, as a developer would in the overlay.
class TestInspector final : public Inspector {
public:
    /// Both throw if the component shows no such control.
    static void Press(Component& component, std::string_view label) { Set(component, label, {}); }
    /// The value has the field's own type; a choice takes an `int`.
    static void Set(Component& component, std::string_view label, std::any value) {
        TestInspector inspector(label, std::move(value));
        component.Inspect(inspector);
        if (!inspector.found) throw std::runtime_error("The inspector shows no " + std::string(label));
    }

    // The assignment in the condition is meant: a match sets found and yields true, while another
    // label leaves found as it was.
    bool Button(std::string_view label) override { return label == wanted && (found = true); }
    bool Field(std::string_view label, bool& value) override { return Write(label, value); }
    bool Field(std::string_view label, int& value) override { return Write(label, value); }
    bool Field(std::string_view label, float& value) override { return Write(label, value); }
    bool Field(std::string_view label, double& value) override { return Write(label, value); }
    bool Field(std::string_view label, std::string& value) override { return Write(label, value); }
    bool Field(std::string_view label, Vec2& value) override { return Write(label, value); }
    bool Field(std::string_view label, Vec3& value) override { return Write(label, value); }
    bool Field(std::string_view label, Color& value) override { return Write(label, value); }
    bool Choice(std::string_view label, int& index, const std::vector<std::string_view>&) override { return Write(label, index); }
    void Show(std::string_view, std::string_view) override {}

private:
    TestInspector(std::string_view label, std::any value) : wanted(label), newValue(std::move(value)) {}

    template <class T> bool Write(std::string_view label, T& value) {
        if (!Button(label)) return false;
        // The cast throws std::bad_any_cast unless newValue holds exactly T: a float field takes
        // 2.0f but not 2.0.
        value = std::any_cast<T>(newValue);
        return true;
    }

    // A view of the caller's text, which is enough because the inspector lives only within Set.
    std::string_view wanted;
    std::any newValue;
    bool found = false;
};
