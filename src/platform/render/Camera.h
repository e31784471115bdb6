#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/RenderQueue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

class RenderTexture;

/// Flags for the textures that a camera makes for shaders before it draws: "_CameraDepthTexture" holds the depth
/// (see `SceneDepth` in common.glsl) and "_CameraDepthNormalsTexture" the view-space normals.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, Both = 3 };

/// What can be copied from one camera to another.
struct CameraSettings {
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this width over height, the view grows taller so as to keep its width. 0 never does.
    float narrowestAspect = 0;
    /// The height in the viewport, from 0 at the bottom to 1 at the top, that keeps its place when the view grows taller:
    /// 0.5 grows it evenly, 0 adds all of it above.
    float tallPivot = 0.5f;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    float nearClip = 0.5f;
    float farClip = 1000;
    /// The colour at the horizon; see `RenderSettings::zenithTint`.
    Color backgroundColor = Color::Hex(0xBFE6FF);
    LayerMask cullingMask = LayerMask::All();
    /// Cameras draw from the lowest depth to the highest. Of those without a target texture, the highest is shown.
    float depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

/// Shows the world along its object's z axis. Screen points are pixels from the bottom left, viewport points run from
/// 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component, public CameraSettings {
public:
    /// The camera's view as it stands, for mapping many points in one go. It maps exactly as the camera does, until
    /// the camera moves, turns, changes its settings or the screen its size.
    class Projection {
    public:
        Vec3 WorldToViewportPoint(Vec3 world) const;
        Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(pixelSize, 1); }
        Vec2 PixelSize() const { return pixelSize; }
        bool operator==(const Projection&) const = default;
        /// Whether a flat rectangle, or any parallelogram, may span this many pixels from top to bottom on the screen:
        /// false only where it surely does not, a cheap look at whether something can be large enough to matter. It is
        /// given by its middle and the halves of two sides that meet.
        bool MaySpan(float pixels, Vec3 centre, Vec3 halfSide, Vec3 otherHalfSide) const;

    private:
        friend class Camera;

        Vec3 position;
        Quat toLocal;
        Vec2 pixelSize;
        float aspect = 1;
        /// Half the height of the view at a distance of 1, or, orthographic, at any distance, before it grows.
        float halfHeight = 0;
        /// How much taller the view grows on a narrow screen.
        float growth = 1;
        /// How far above the camera's axis the middle of the view lies, at a distance of 1.
        float shift = 0;
        bool orthographic = false;

        /// Half the width and height of the view at a distance.
        Vec2 HalfExtent(float distance) const {
            return Vec2(aspect, 1) * ((orthographic ? halfHeight : halfHeight * distance) * growth);
        }
    };

    /// The enabled camera that the screen shows, or empty.
    static Ref<Camera> Main();

    void CopyFrom(const Camera& other) { static_cast<CameraSettings&>(*this) = other; }
    /// Draws everything with this shader; with a tag, only the materials that have a render type. Empty resets it.
    void SetReplacementShader(std::string shader, std::string tag);
    const std::string& ReplacementShader() const { return replacementShader; }
    const std::string& ReplacementTag() const { return replacementTag; }

    Vec2 PixelSize() const;
    int PixelWidth() const { return int(PixelSize().x); }
    int PixelHeight() const { return int(PixelSize().y); }
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Projection CurrentProjection() const;
    Vec3 WorldToViewportPoint(Vec3 world) const { return CurrentProjection().WorldToViewportPoint(world); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return CurrentProjection().WorldToScreenPoint(world); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / PixelSize()); }

    RenderView View() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string replacementShader;
    std::string replacementTag;
};
