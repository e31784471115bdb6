#pragma once

#include <string>

#include "platform/render/Picture.h"

class Application;

struct WindowOptions {
    std::string title;
    /// In pixels. When 0, a 9:16 window that fits the desktop.
    int width = 0;
    int height = 0;
    AntiAliasing antiAliasing = AntiAliasing::Automatic;
};

/// Opens a window and runs the application in it, at `Screen::TargetFrameRate`, until the window is closed, SIGINT or
/// SIGTERM arrives, or the application asks to quit. The application is paused while the window lacks the focus.
/// `Screen` has the window's size before the first frame. Throws `GraphicsError` when there is no display or no usable GL.
void RunInWindow(Application& application, const WindowOptions& options);
