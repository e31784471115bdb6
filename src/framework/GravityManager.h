#pragma once

#include "framework/MonoSingleton.h"
#include "platform/tween/Tween.h"

/// Changes the world's gravity, at once or over time, and brings back the one that it found.
class GravityManager : public MonoSingleton<GravityManager> {
public:
    void ChangeGravity(Vec3 gravityValue, bool isInstant, float duration);
    void ChangeGravity(Vec3 current, Vec3 target, float duration);
    void ResetGravity(bool isInstant, float duration) { ChangeGravity(defaultGravity, isInstant, duration); }
    /// Sets the gravity that lies `t` of the way through the last timed change.
    void DoChangeGravity(float t);
    void KillGravityTween() { gravityTween.Kill(); }

private:
    void Awake() override;

    Vec3 defaultGravity;
    Vec3 startGravity;
    Vec3 targetGravity;
    Tween gravityTween;
};
