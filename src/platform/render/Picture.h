#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/render/Texture.h"

/// There is no usable OpenGL ES 3.0, or a shader does not compile.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AntiAliasing {
    Automatic,  ///< `Multisample` on a real GPU, `EdgeFilter` on a software renderer
    Off,
    EdgeFilter,
    Multisample,
};

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the application as it stands, at the size of `Screen`, without a window or a display. Drawing changes nothing
/// in the game. All of these throw `GraphicsError`.
namespace picture {

Texture Take(AntiAliasing antiAliasing = AntiAliasing::Multisample);
/// Makes the folder if need be.
void Save(const std::filesystem::path& png, AntiAliasing antiAliasing = AntiAliasing::Multisample);
/// Draws a frame as a window would, and waits until the device has finished it.
DrawStats DrawFrame(AntiAliasing antiAliasing = AntiAliasing::Automatic);
/// The figures of the last frame or picture.
DrawStats LastStats();

}  // namespace picture
