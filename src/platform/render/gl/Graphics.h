#pragma once

#include "platform/core/System.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/QueueDrawer.h"

class Camera;

/// The graphics device and the passes of a frame: cameras, post-processing, screen layers.
class GraphicsDevice {
public:
    explicit GraphicsDevice(const std::optional<WindowOptions>& options) : window(options), drawer(resources) {}

    /// Returns the target that holds the finished frame.
    const RenderTexture& DrawFrame(AntiAliasing antiAliasing);
    /// Copies the last frame to the window.
    void Present();

    const GlWindow& Window() const { return window; }
    Texture Read(const RenderTexture& target) { return resources.Read(target); }
    DrawStats Stats() const { return drawer.stats; }

private:
    void FitTargets();
    void Collect(const Camera& camera);
    void DrawDepthTextures(const Camera& camera);
    /// Draws the opaque things and the sky into the bound target, and leaves the blended ones to `QueueDrawer::DrawRest`.
    void BeginWorld(const Camera& camera);
    void DrawMainCamera(const Camera& camera, AntiAliasing antiAliasing);
    /// Copies the frame through a material into the spare target, which then is the frame.
    void Filter(const Material& material);
    void DrawVignettes();
    void DrawScreenLayers();
    void ApplyEffects(const Camera& camera);

    // The window comes first, so that its context outlasts all the rest.
    GlWindow window;
    GlResources resources;
    QueueDrawer drawer;
    RenderQueue queue;
    /// These two share one depth buffer.
    std::shared_ptr<RenderTexture> frame, spare;
    std::shared_ptr<GpuObject> multisampled;
};

/// Holds the application's graphics device, which is opened only when something is first drawn.
class Graphics : public System<Graphics> {
public:
    /// Off screen, unless a window has been opened.
    GraphicsDevice& Device();
    GraphicsDevice& OpenWindow(const WindowOptions& options);

private:
    std::unique_ptr<GraphicsDevice> device;
};
