#pragma once

#include "platform/core/Event.h"
#include "platform/core/Static.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CanvasGroup;
class Text;

/// The curtain that hides a level reload. It sits beside a `CanvasGroup`, and starts closed.
class UiLoadingBlackout : public Component {
public:
    float fadeTime = 0.5f;
    /// Seconds before the next timed fade-out begins.
    float duration = 1;
    Ref<Text> versionTmp;
    Ref<GameObject> devModeTmp;

    /// True from the start of a fade-in until a fade-out is over.
    static bool IsActive() { return isActive; }

    void FadeIn(Action onComplete = {}, bool isInstant = false);
    void FadeOut(Action onComplete = {}, bool isInstant = false);
    void CheckVersion();

private:
    void Awake() override;
    CanvasGroup& Group() const;

    static inline Static<bool> isActive;
    Tween fadeOut;
};
