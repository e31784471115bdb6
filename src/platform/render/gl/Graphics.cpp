/*
 * Draws a whole frame into an off-screen target and copies it to the window on request.
 * `DrawFrame` visits the cameras by depth; for each one `Collect` fills the shared queue, which
 * `QueueDrawer` then draws as depth textures, opaque things, sky and blended things. Screen layers
 * follow, and image effects come last. `frame` and `spare` swap roles in each `Filter`, so code
 * must ask for `frame` anew after one.
 */
#include "platform/render/gl/Graphics.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessing.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/scene/GameObject.h"

namespace {

void Clear(Color color) {
    // A clear leaves the depth alone while depth writes are off, and the last material drawn may
    // have turned them off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Both sides use the same rectangle, which GL demands when samples are resolved. Reading and
// drawing are bound to different framebuffers afterwards, so a caller that goes on drawing must
// bind its target again.
void Copy(GLuint from, GLuint to, const Texture& size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.Width(), size.Height(), 0, 0, size.Width(), size.Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

template <class T, class Key> std::vector<Ref<T>> Sorted(Roster<T>& roster, Key key) {
    std::vector<Ref<T>> members;
    roster.ForEach([&](T& member) { members.push_back(member); });
    // Equal keys fall back on the instance id, so the order does not change from frame to frame.
    std::ranges::stable_sort(members, {}, [&](Ref<T> member) { return std::pair(key(*member), member->InstanceId()); });
    return members;
}

std::vector<Ref<ScreenLayer>> ScreenLayers() {
    return Sorted(RenderWorld::Get().screenLayers, [](const ScreenLayer& layer) { return layer.layerOrder; });
}

// The shader gets the height of the view ray as a linear function of the screen position: x * u +
// y * v + z. For a level camera whose lower edge looks down by 0.5 and upper edge up by 0.5,
// `_Rise` is (0, 1, -0.5), which gives 0, the horizon, at the middle.
Material SkyMaterial(const Camera& camera) {
    Vec3 eye = camera.Owner().Position();
    auto lookAt = [&](Vec2 viewport) { return camera.ViewportToWorldPoint(Vec3(viewport, 1)) - eye; };
    Vec3 corner = lookAt({0, 0});
    Material sky("sky");
    sky.depthWrite = false;
    sky.SetMainColor(camera.backgroundColor);
    sky.SetColor("_ZenithTint", RenderSettings::Get().zenithTint);
    sky.SetVector("_Rise", Vec4(lookAt({1, 0}).y - corner.y, lookAt({0, 1}).y - corner.y, corner.y, 0));
    return sky;
}

}  // namespace

GraphicsDevice& Graphics::Device() {
    if (!device) device = std::make_unique<GraphicsDevice>(std::nullopt);
    return *device;
}

GraphicsDevice& Graphics::OpenWindow(const WindowOptions& options) {
    // The old device has to go first. Assigning directly would build the new context before the
    // old objects are deleted, and their names would then be deleted in the wrong context.
    device.reset();
    device = std::make_unique<GraphicsDevice>(options);
    return *device;
}

const RenderTexture& GraphicsDevice::DrawFrame(AntiAliasing antiAliasing) {
    if (antiAliasing == AntiAliasing::Automatic)
        antiAliasing = window.IsSoftwareRenderer() ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
    drawer.stats = {};
    FitTargets();
    resources.BindTarget(*frame);

    Ref<Camera> main = Camera::Main();
    // Without a main camera nothing else clears the frame, and the screen layers would be drawn
    // over the last one.
    if (!main) Clear(Color::Black);
    for (Ref<Camera> camera : Sorted(RenderWorld::Get().cameras, [](const Camera& camera) { return camera.depth; })) {
        // The main camera draws into the frame; any other camera needs a texture of its own. One
        // with a lower depth than the main camera is finished before the main camera can show its
        // texture.
        if (camera != main && !camera->targetTexture) continue;
        Collect(*camera);
        DrawDepthTextures(*camera);
        if (camera == main) {
            DrawMainCamera(*camera, antiAliasing);
            continue;
        }
        resources.BindTarget(*camera->targetTexture);
        BeginWorld(*camera);
        drawer.DrawRest();
    }
    // The loop may have left another camera's texture bound.
    resources.BindTarget(*frame);
    DrawScreenLayers();
    if (main) ApplyEffects(*main);
    return *frame;
}

void GraphicsDevice::Present() {
    Copy(resources.BindTarget(*frame).framebuffer, 0, *frame);
    SDL_GL_SwapWindow(window.Handle());
}

void GraphicsDevice::FitTargets() {
    if (frame && frame->Size() == Screen::Size()) return;
    frame = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    // Made without depth of its own, because it borrows the frame's below.
    spare = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), 0);
    // Has the old size; `DrawMainCamera` makes a new one when it needs it.
    multisampled = nullptr;
    GLuint depthBuffer = resources.BindTarget(*frame).depthBuffer;
    resources.BindTarget(*spare);
    // With shared depth, blended things are still hidden by the world after `Filter` has swapped
    // the targets. The name stays with the frame's object alone, so it is deleted once; the two
    // targets must be replaced together.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

void GraphicsDevice::Collect(const Camera& camera) {
    RenderView view = camera.View();
    // Nothing is looked for beyond the end of the fog: a sight of 500 with fog ending at 120
    // becomes 120.
    view.sightDistance = std::min(view.sightDistance, RenderSettings::Get().fogEnd);
    queue.Begin(view);

    std::vector<const GameObject*> layerRoots;
    for (Ref<ScreenLayer> layer : ScreenLayers()) layerRoots.push_back(&layer->Owner());
    RenderWorld::Get().renderers.ForEach([&](Renderer& renderer) {
        const GameObject& object = renderer.Owner();
        if (!camera.cullingMask.Contains(object.GetLayer())) return;
        // Renderers below a screen layer are left to `DrawScreenLayers`; here they would appear in
        // the world too.
        if (std::ranges::any_of(layerRoots, [&](const GameObject* root) { return object.IsUnder(*root); })) return;
        Guarded("drawing", [&] { renderer.Submit(queue); });
    });
}

// Draws the opaque meshes of the collected queue once more for each texture that the camera asks
// for. The result goes into the global properties, where `ApplyMaterial` finds it for shaders
// whose material lacks it. It leaves its own target bound, so callers bind theirs afterwards.
void GraphicsDevice::DrawDepthTextures(const Camera& camera) {
    struct Kind {
        DepthTextureMode flag;
        const char *property, *shader;
        Color nothing;
    };
    for (Kind kind : {Kind{DepthTextureMode::Depth, "_CameraDepthTexture", "depth", Color::White},
                      Kind{DepthTextureMode::DepthNormals, "_CameraDepthNormalsTexture", "normals", {0.5f, 0.5f, 0}}}) {
        if (!(int(camera.depthTextureMode) & int(kind.flag))) continue;
        ShaderProperties& globals = RenderSettings::Get().globals;
        auto target = std::dynamic_pointer_cast<RenderTexture>(globals.GetTexture(kind.property));
        // Cameras of equal size share one texture, which holds the depth of the camera drawn last.
        if (!target || target->Size() != camera.PixelSize()) {
            target = std::make_shared<RenderTexture>(camera.PixelWidth(), camera.PixelHeight());
            // Averaging a near and a far pixel would give a depth at which nothing stands.
            target->filter = Texture::Filter::Nearest;
            globals.SetTexture(kind.property, target);
        }
        resources.BindTarget(*target);
        Clear(kind.nothing);
        drawer.Load(queue, {.replacementShader = kind.shader, .needsRenderType = true});
        drawer.DrawOpaque();
    }
}

void GraphicsDevice::BeginWorld(const Camera& camera) {
    Clear(camera.backgroundColor);
    drawer.Load(queue, {.replacementShader = camera.ReplacementShader(), .needsRenderType = !camera.ReplacementTag().empty()});
    drawer.DrawOpaque();
    // Tests the middle of the upper edge: when even that looks level or down, the sky is skipped.
    bool seesSky = !camera.orthographic && camera.ViewportPointToRay({0.5f, 1}).direction.y > 0;
    // Drawn after the opaque things, so that the depth test spares the pixels they cover.
    if (seesSky && camera.ReplacementShader().empty()) drawer.Cover(SkyMaterial(camera), nullptr, true);
}

void GraphicsDevice::DrawMainCamera(const Camera& camera, AntiAliasing antiAliasing) {
    // Also sets the viewport, which the multisampled target of the same size relies on. The name
    // stays right for the copy below, since `Filter` swaps the targets just in the other mode.
    GLuint target = resources.BindTarget(*frame).framebuffer;
    if (antiAliasing == AntiAliasing::Multisample) {
        if (!multisampled) multisampled = resources.NewMultisampleTarget(frame->Width(), frame->Height());
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled->framebuffer);
    }
    BeginWorld(camera);
    // Before the blended draws, so that labels stay sharp.
    if (antiAliasing == AntiAliasing::EdgeFilter) Filter(Material("edges"));
    drawer.DrawRest();
    if (antiAliasing == AntiAliasing::Multisample) Copy(multisampled->framebuffer, target, *frame);

    resources.BindTarget(*frame);
    DrawVignettes();
}

void GraphicsDevice::ApplyEffects(const Camera& camera) {
    camera.Owner().ForEachComponent<ImageEffect>([&](const ImageEffect& effect) {
        if (const Material* material = effect.IsActiveAndEnabled() ? effect.PassMaterial() : nullptr) Filter(*material);
    });
}

void GraphicsDevice::Filter(const Material& material) {
    // GL does not define reading a texture while drawing into it, so the finished picture becomes
    // the source and the other target receives the result.
    std::swap(frame, spare);
    resources.BindTarget(*frame);
    drawer.Cover(material, spare.get());
}

void GraphicsDevice::DrawVignettes() {
    RenderWorld::Get().volumes.ForEach([&](const PostProcessVolume& volume) {
        if (!volume.vignette || volume.weight <= 0) return;
        const Vignette& vignette = *volume.vignette;
        Material material("vignette");
        material.SetBlend(Blend::Alpha);
        // An intensity of 0.4 at a weight of 0.5 gives an alpha of 0.2; weights above 1 count as
        // 1.
        material.SetMainColor(vignette.color.WithAlpha(vignette.intensity * Clamp01(volume.weight)));
        material.SetFloat("_Reach", vignette.reach);
        drawer.Cover(material, nullptr);
    });
}

void GraphicsDevice::DrawScreenLayers() {
    for (Ref<ScreenLayer> layer : ScreenLayers()) {
        queue.Begin(layer->View());
        Guarded("drawing", [&] { layer->Submit(queue); });
        // Outside the world there is no depth test and no fog, and the draws keep the order in
        // which the layer submitted them.
        drawer.Load(queue, {.isWorld = false});
        drawer.DrawRest();
    }
}
