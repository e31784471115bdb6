/*
 * Renders frames through the graphics device and hands them back as pixels, PNG files or draw
 * counts; Save builds on Take, which builds on ReadPixels.
 */
#include "platform/render/Picture.h"

#include "platform/render/gl/Graphics.h"

Texture RenderTexture::ReadPixels() const { return Graphics::Get().Device().Read(*this); }

namespace picture {

Texture Take(AntiAliasing antiAliasing) {
    Texture picture = Graphics::Get().Device().DrawFrame(antiAliasing).ReadPixels();
    // A screen shows no transparency, whatever the shaders left in the alpha channel.
    std::span<uint8_t> bytes = picture.EditBytes();
    // Pixels are four bytes each, so alpha sits at 3, 7, 11 and so on.
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;
    return picture;
}

void Save(const std::filesystem::path& png, AntiAliasing antiAliasing) {
    // A bare file name has no parent folder to make.
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
    Take(antiAliasing).SavePng(png);
}

DrawStats DrawFrame(AntiAliasing antiAliasing) {
    Graphics::Get().Device().DrawFrame(antiAliasing);
    glFinish();
    return LastStats();
}

DrawStats LastStats() { return Graphics::Get().Device().Stats(); }

}  // namespace picture
