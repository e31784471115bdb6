#pragma once

#include <memory>

class Texture;

/// Readable, mipmapped copies of textures, render textures included.
namespace TarvoTextureExtensions {

std::shared_ptr<Texture> TKDuplicate(const Texture& source);
std::shared_ptr<Texture> TKResize(const Texture& source, int targetX, int targetY);

}  // namespace TarvoTextureExtensions
