/*
 * Writes the fog's distances and colour to the shared render settings, at once or over a duration,
 * and the sky's colour to the main camera. The longer calls all end in the single setters, and the
 * last write wins.
 */
#include "game/environment/FogManager.h"

#include "game/camera/CameraManager.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/Tween.h"

void FogManager::SetFog(float fogStartDistance, float fogEndDistance) {
    SetFogStartDistance(fogStartDistance);
    SetFogEndDistance(fogEndDistance);
}

void FogManager::SetFog(float fogStartDistance, float fogEndDistance, float duration) {
    const RenderSettings& settings = RenderSettings::Get();
    // Both ends start from the distances in force now and take equally long: from 140 and 200,
    // say, to 55 and 80.
    tween::Value(this, settings.fogStart, fogStartDistance, duration, [this](float distance) { SetFogStartDistance(distance); });
    tween::Value(this, settings.fogEnd, fogEndDistance, duration, [this](float distance) { SetFogEndDistance(distance); });
}

void FogManager::SetFog(float fogStartDistance, float fogEndDistance, Color fogColor) {
    SetFogColor(fogColor);
    SetFog(fogStartDistance, fogEndDistance);
}

void FogManager::SetFogColor(Color fogColor) { RenderSettings::Get().fogColor = fogColor; }
void FogManager::SetFogStartDistance(float distance) { RenderSettings::Get().fogStart = distance; }
void FogManager::SetFogEndDistance(float distance) { RenderSettings::Get().fogEnd = distance; }

// One colour for both lets distant things fade into the background without an edge.
void FogManager::SetSkyColor(Color skyColor) {
    CameraManager::MainCamera()->backgroundColor = skyColor;
    SetFogColor(skyColor);
}
