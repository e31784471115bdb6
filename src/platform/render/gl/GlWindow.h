#pragma once

#include <optional>

#include "platform/render/Window.h"

struct SDL_Window;

/// An SDL window with a current OpenGL ES 3.0 context.
class GlWindow {
public:
    /// Without options it is off screen and needs no display. Throws `GraphicsError`.
    explicit GlWindow(const std::optional<WindowOptions>& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;

    SDL_Window* Handle() const { return window; }
    bool IsSoftwareRenderer() const;

private:
    [[noreturn]] void Fail(const char* what);
    void Close();

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
