/*
 * Moves both horizontal uv edges equally, so the visible width of texture stays constant.
 */
#include "ui/widgets/UiTextureScroller.h"

#include "platform/canvas/Image.h"
#include "platform/core/Time.h"

void UiTextureScroller::Update() {
    const float step = scrollSpeed * Time::Delta();
    rawImage->uvRect.min.x += step;
    rawImage->uvRect.max.x += step;
}
