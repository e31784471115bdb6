#pragma once

#include "framework/MonoSingleton.h"
#include "platform/core/Color.h"

/// Sets the distance fog for each area of the road, and the colour of fog and sky.
class FogManager : public MonoSingleton<FogManager> {
public:
    void InitLevelStartFog() { SetFog(68, 200); }
    void ChangeEventAreaFog() { SetFog(55, 80, 0.35f); }
    void ChangeRunAreaFog() { SetFog(140, 200, 0.35f); }
    void ChangeEndAreaFog() { SetFog(140, 800, 1); }

    void SetFog(float fogStartDistance, float fogEndDistance);
    /// Does not stop a change that is still under way.
    void SetFog(float fogStartDistance, float fogEndDistance, float duration);
    void SetFog(float fogStartDistance, float fogEndDistance, Color fogColor);
    void SetFogColor(Color fogColor);
    void SetFogStartDistance(float distance);
    void SetFogEndDistance(float distance);
    void SetSkyColor(Color skyColor);
};
