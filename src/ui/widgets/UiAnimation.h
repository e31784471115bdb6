#pragma once

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

/// Swells or shakes an object for as long as this is enabled.
class UiAnimation : public Component {
public:
    enum class AnimationType { Scale, Shake };

    /// Its own object unless set.
    Ref<GameObject> rectTransform;
    AnimationType animationType = AnimationType::Scale;
    bool loop = true;
    Ease easeType = Ease::Linear;
    bool isShake = false;
    bool isScale = true;
    float duration = 2;
    float targetScale = 1.1f;
    float strength = 10;
    int vibrato = 5;
    float randomness = 50;

    void CheckTween() { currentTween.Kill(); }
    void CheckAnimationType();

private:
    void OnEnable() override;
    void OnDisable() override;

    Tween currentTween;
    float startScale = 1;
    Quat startRotation = NoRotation;
};
