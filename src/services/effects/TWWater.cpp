/*
 * Holds three helpers for water: one bobs an object, one sets the camera's depth texture mode, and
 * one adds a second camera that renders normals for shaders to read.
 */
#include "services/effects/TWWater.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"

void TWWaterBob::Awake() {
    initialPosition = Owner().Position();
    offset = 1 - 2 * Random::Value();
}

void TWWaterBob::Update() {
    // Computed from the starting position each time, so no error builds up, but any other movement
    // of the object is overwritten. A period of 1 takes about 6.28 seconds for a full cycle.
    Owner().SetPosition(initialPosition - vec::Up * (float(std::sin((Time::Now() + offset) * period)) * height));
}

void TWWaterCameraDepthTextureMode::SetCameraDepthTextureMode() { GetComponent<Camera>()->depthTextureMode = depthTextureMode; }

void TWWaterCameraDepthTextureMode::Inspect(Inspector& inspector) {
    if (inspector.Enum("depthTextureMode", depthTextureMode, {"None", "Depth", "DepthNormals", "Both"}))
        SetCameraDepthTextureMode();
}

void TWWaterNormalsReplacementShader::Start() {
    const Camera& original = *GetComponent<Camera>();
    renderTexture = std::make_shared<RenderTexture>(original.PixelWidth(), original.PixelHeight(), 24);
    RenderSettings::Get().globals.SetTexture("_CameraNormalsTexture", renderTexture);

    camera = Owner().CreateChild("Tarvo Normals camera").Add<Camera>();
    camera->CopyFrom(original);
    // These settings follow CopyFrom so that the copy does not overwrite them.
    camera->targetTexture = renderTexture;
    camera->SetReplacementShader(normalsShader, "RenderType");
    camera->depth = original.depth - 1;
}
