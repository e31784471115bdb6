#pragma once

#include "platform/scene/Component.h"

class RawImage;

/// Slides a repeating texture sideways.
class UiTextureScroller : public Component {
public:
    /// Widths of the texture a second.
    float scrollSpeed = -0.1f;
    Ref<RawImage> rawImage;

private:
    void Update() override;
};
