#pragma once

#include "platform/render/Camera.h"

/// Bobs its object up and down, out of step with others.
class TWWaterBob : public Component {
public:
    float height = 0.1f;
    /// Radians a second.
    float period = 1;

private:
    void Awake() override;
    void Update() override;

    Vec3 initialPosition;
    float offset = 0;
};

/// Has the camera on its object make the depth textures that water shaders read.
class TWWaterCameraDepthTextureMode : public Component {
public:
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    void SetCameraDepthTextureMode();
    void Inspect(Inspector& inspector) override;

private:
    void Awake() override { SetCameraDepthTextureMode(); }
};

/// Gives the camera on its object a twin that first draws the scene's normals into the global "_CameraNormalsTexture".
class TWWaterNormalsReplacementShader : public Component {
public:
    std::string normalsShader;

private:
    void Start() override;

    std::shared_ptr<RenderTexture> renderTexture;
    Ref<Camera> camera;
};
