#include "platform/render/gl/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

namespace {

/// Drivers keep memory in their globals and never free it, so unloading one with its last context would leak that memory.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& name : libraries)
        if (void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
}

constexpr int SmallestSide = 160;

/// A 9:16 window that leaves room for a title bar.
SDL_Point DefaultSize() {
    constexpr float ShareOfDesktop = 0.9f;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    int unit = int(std::min(float(desktop.h) / 16, float(desktop.w) / 9) * ShareOfDesktop);
    return {9 * unit, 16 * unit};
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Frames are drawn into targets of our own, and only copied to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

GlWindow::GlWindow(const std::optional<WindowOptions>& options) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // EGL reports a missing driver; GLX would end the program with an X error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (!options) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!options) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasVideo) Fail("Cannot open the display");
    // SDL falls back on its off-screen driver, in which the game would run for ever unseen.
    if (options && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_SetError("neither X11 nor Wayland is available");
        Fail("Cannot open the display");
    }

    RequestGles3();
    SDL_Point size{SmallestSide, SmallestSide};
    if (options) size = options->width > 0 && options->height > 0 ? SDL_Point{options->width, options->height} : DefaultSize();
    Uint32 flags = SDL_WINDOW_OPENGL | (options ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow(options ? options->title.c_str() : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("A graphics driver with OpenGL ES 3.0 is needed, and none could be used");
    KeepDriverLoaded();
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
}

GlWindow::~GlWindow() { Close(); }

void GlWindow::Fail(const char* what) {
    std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw GraphicsError(message);
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::IsSoftwareRenderer() const {
    std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != name.npos; });
}
