#pragma once

#include "platform/scene/Component.h"

class CanvasGroup;
class Graphic;

/// Keeps a picture or a text out of sight while the loading curtain shows, and brings it in once the curtain has opened:
/// for what the curtain shows a copy of, as the main menu's title beside the curtain's logo, so that the two never show
/// together. It fades the graphic's own colour, and leaves the groups above it to whoever else fades them.
class UiBehindCurtain : public Component {
public:
    Ref<Graphic> graphic;
    Ref<CanvasGroup> curtain;
    /// Seconds of real time to come in.
    float fadeTime = 0.3f;

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    bool Covered() const;

    /// The graphic's alpha when it is in full view.
    float shownAlpha = 1;
};
