/*
 * Each tween here is a getter, a setter and an end value handed to `To`, along with the object it
 * belongs to. Plain fields go through `OfField`, which reads and writes them by reference;
 * rectangle values go through `OfRect`, which calls the accessors.
 */
#include "platform/canvas/CanvasTweens.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"

namespace tween {
namespace {

/// `field` is a member of `target`, and so lives as long as the tween may touch it.
template <class T> Tween OfField(Object& target, T& field, T end, float duration) {
    return To<T>(
        target, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

template <class T, class Get, class Set> Tween OfRect(Ref<RectTransform> rect, Get get, Set set, T end, float duration) {
    // The reference and both accessors are captured by value, because this call's parameters are
    // gone by the time the tween runs. `std::invoke` takes lambdas and pointers to member
    // functions alike.
    return To<T>(
        rect->Owner(), [=] { return std::invoke(get, *rect); }, [=](T value) { std::invoke(set, *rect, value); }, end, duration);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) { return OfField(*group, group->alpha, alpha, duration); }

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) { return OfField(*graphic, graphic->color.a, alpha, duration); }

// Writes the whole colour, alpha included, so it competes with a `Fade` running on the same
// graphic.
Tween Tint(Ref<Graphic> graphic, Color color, float duration) { return OfField(*graphic, graphic->color, color, duration); }

Tween Fill(Ref<Image> image, float amount, float duration) { return OfField(*image, image->fillAmount, amount, duration); }

Tween AnchorMoveX(Ref<RectTransform> rect, float end, float duration) {
    return OfRect(
        rect, [](RectTransform& r) { return r.AnchoredPosition().x; }, &RectTransform::SetAnchoredX, end, duration);
}

Tween AnchorMoveY(Ref<RectTransform> rect, float end, float duration) {
    return OfRect(
        rect, [](RectTransform& r) { return r.AnchoredPosition().y; }, &RectTransform::SetAnchoredY, end, duration);
}

Tween SizeDelta(Ref<RectTransform> rect, Vec2 end, float duration) {
    return OfRect(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, duration);
}

}  // namespace tween
