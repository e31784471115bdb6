#include "platform/canvas/ScrollRect.h"

#include "platform/canvas/Canvas.h"
#include "platform/core/Time.h"

namespace {

/// How much of a drag past an end the content follows.
constexpr float OverdragShare = 0.35f;
/// The share of an overshoot that is left after one second.
constexpr float SpringRemainder = 1e-5f;
/// In interface units a second.
constexpr float RestSpeed = 5;
constexpr float WheelStep = 140;

}  // namespace

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = 0;
    grabOffset = content->AnchoredPosition().y - FingerY(event.position);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = FingerY(event.position) + grabOffset;
    const float y = wanted - Overshoot(wanted) * (1 - OverdragShare);
    if (Time::UnscaledDelta() > 0) velocity = Lerp(velocity, (y - content->AnchoredPosition().y) / Time::UnscaledDelta(), 0.5f);
    content->SetAnchoredY(y);
}

void ScrollRect::OnWheel(float notches) {
    const float y = content->AnchoredPosition().y - notches * WheelStep;
    content->SetAnchoredY(y - Overshoot(y));
    velocity = 0;
}

void ScrollRect::LateUpdate() {
    if (dragging || !content) return;
    const float delta = Time::UnscaledDelta();
    const float y = content->AnchoredPosition().y;
    const float overshoot = Overshoot(y);
    if (overshoot != 0 || !inertia || std::abs(velocity) < RestSpeed) velocity = 0;
    velocity *= std::pow(decelerationRate, delta);
    const float remainder = std::abs(overshoot) < 0.5f ? 0 : std::pow(SpringRemainder, delta);
    if (const float step = velocity * delta - overshoot * (1 - remainder); step != 0) content->SetAnchoredY(y + step);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = 0;
}

float ScrollRect::Overshoot(float y) const {
    const Rect view = GetComponent<RectTransform>()->LocalRect();
    const Rect own = content->LocalRect();
    const float origin = content->Owner().LocalPosition().y + y - content->AnchoredPosition().y;
    // Content shorter than the view rests where its pivot says: at the top for a pivot at its top.
    const float slack = std::max(0.f, view.Size().y - own.Size().y);
    const float bottomGap = origin + own.min.y - slack * content->Pivot().y - view.min.y;
    const float topGap = view.max.y - (origin + own.max.y + slack * (1 - content->Pivot().y));
    return bottomGap > 0 ? bottomGap : topGap > 0 ? -topGap : 0;
}

float ScrollRect::FingerY(Vec2 pixel) const { return Canvas::Of(Owner())->ScreenToLocal(Owner(), pixel).value_or(Vec2()).y; }
