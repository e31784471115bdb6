#pragma once

#include "platform/scene/GameObject.h"

/// Lifts the bottom edge of its rectangle above the banner ad, and keeps that band from the start while a banner is to come.
class BannerAvoidance : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckBanner();
    Routine FetchHeight();
    void SetOffset(float pixels);

    RoutineHandle checkRoutine;
};

/// Insets its rectangle from the top and the bottom on a tall screen.
class IPhoneXUIHandler : public Component {
public:
    float topOffset = 100;
    float bottomOffset = 80;

private:
    void Start() override;
};
