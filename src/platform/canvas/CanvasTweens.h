#pragma once

#include "platform/tween/Tween.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of interface components. The target of each is the component, but that of a rectangle's is its object, as for
/// the pose tweens, which work on interface objects too.
namespace tween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);

Tween AnchorMoveX(Ref<RectTransform> rect, float end, float duration);
Tween AnchorMoveY(Ref<RectTransform> rect, float end, float duration);
Tween SizeDelta(Ref<RectTransform> rect, Vec2 end, float duration);

}  // namespace tween
