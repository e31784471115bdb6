#pragma once

#include "platform/canvas/Button.h"

class RectTransform;

/// A value from 0 at the left of its object's rectangle to 1 at the right.
class Slider : public Control, public DragHandler {
public:
    /// Its right anchor follows the value.
    Ref<RectTransform> fill;
    /// Both its anchors follow the value.
    Ref<RectTransform> handle;
    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Raises `OnValueChanged` if it differs.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueWithoutNotify(value); }

    float value = 0;
};
