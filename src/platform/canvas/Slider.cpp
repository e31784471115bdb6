#include "platform/canvas/Slider.h"

#include "platform/canvas/Canvas.h"

void Slider::SetValue(float newValue) {
    if (Clamp01(newValue) == value) return;
    SetValueWithoutNotify(newValue);
    OnValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    if (fill) fill->SetAnchors(fill->AnchorMin(), {value, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({value, handle->AnchorMin().y}, {value, handle->AnchorMax().y});
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Canvas::Of(Owner())->ScreenToLocal(Owner(), event.position);
    if (!point || !IsInteractable()) return;
    // The handle's parent is the stretch that it slides along, which may be shorter than the area that catches touches.
    const GameObject& track = handle ? *handle->Owner().Parent() : Owner();
    const Rect range = track.GetComponent<RectTransform>()->LocalRect();
    SetValue(InverseLerp(range.min.x, range.max.x, track.InverseTransformPoint(Owner().TransformPoint({*point, 0})).x));
}
