/*
 * Builds a new texture by sampling the source once for each target pixel. A render texture is
 * first read back and then takes the same path, and a duplicate is a resize to the source's own
 * size.
 */
#include "framework/extensions/TarvoTextureExtensions.h"

#include "platform/render/Texture.h"

namespace TarvoTextureExtensions {
namespace {

/// Between the four texels round a point, where whole coordinates are the texels' middles.
Color SampleLinear(const Texture& texture, Vec2 point) {
    // Floors rather than truncates, so a point at -0.25 lies between texels -1 and 0 with a blend
    // of 0.75. At the borders `Pixel` is therefore asked for coordinates just outside the texture.
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    const Vec2 blend = point - glm::floor(point);
    return Lerp(Lerp(texture.Pixel(x, y), texture.Pixel(x + 1, y), blend.x),
                Lerp(texture.Pixel(x, y + 1), texture.Pixel(x + 1, y + 1), blend.x), blend.y);
}

}  // namespace

std::shared_ptr<Texture> TKDuplicate(const Texture& source) { return TKResize(source, source.Width(), source.Height()); }

std::shared_ptr<Texture> TKResize(const Texture& source, int targetX, int targetY) {
    if (const auto* onDevice = dynamic_cast<const RenderTexture*>(&source))
        return TKResize(onDevice->ReadPixels(), targetX, targetY);

    auto copy = std::make_shared<Texture>(targetX, targetY);
    copy->filter = Texture::Filter::Mipmaps;
    const Vec2 scale = source.Size() / copy->Size();
    // The half pixels line up the middles of both grids. Going from 4 wide to 2, pixel 0 samples
    // at 0.5 * 2 - 0.5 = 0.5, halfway between texels 0 and 1; at equal sizes each point falls
    // exactly on its own texel.
    for (int y = 0; y < targetY; ++y)
        for (int x = 0; x < targetX; ++x) copy->SetPixel(x, y, SampleLinear(source, (Vec2(x, y) + 0.5f) * scale - 0.5f));
    return copy;
}

}  // namespace TarvoTextureExtensions
