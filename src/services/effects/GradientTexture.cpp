/*
 * Paints a two-colour gradient into a pixel buffer and uploads it to a texture on the material. A
 * repaint falls back to RegenerateDimensions when the texture is missing or has the wrong size,
 * and that calls the repaint again, this time with a matching texture.
 */
#include "services/effects/GradientTexture.h"

#include "framework/ColorHSV.h"
#include "platform/overlay/Inspector.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

void GradientTexture::RegenerateDimensions() {
    if (!IsValid()) return;
    generatedTexture = std::make_shared<Texture>(dimensions.x, dimensions.y);
    textureColors.assign(size_t(dimensions.x * dimensions.y), Color::Clear);
    material->SetMainTexture(generatedTexture);
    RegenerateTexture();
}

void GradientTexture::RegenerateTexture() {
    if (!IsValid()) return;
    if (!generatedTexture || generatedTexture->Size() != Vec2(dimensions)) return RegenerateDimensions();
    for (int x = 0; x < dimensions.x; ++x)
        for (int y = 0; y < dimensions.y; ++y)
            SetColor(x, y, ColorAt(orientation == Orientation::Portrait ? RateOf(x, y).y : RateOf(x, y).x));
    generatedTexture->SetPixels(textureColors);
}

Vec2 GradientTexture::RateOf(int x, int y) const {
    // The divisor is at least 1, so a side of one pixel does not divide by zero.
    Vec2 share = Vec2(x, y) / Vec2(glm::max(dimensions - 1, 1));
    return {share.x, 1 - share.y};
}

Color GradientTexture::ColorAt(float rate) const {
    float low = Clamp01(gradientWidthRate) / 2, high = 1 - low;
    // A width rate of 0.5 blends between 0.25 and 0.75. At 1 both limits are 0.5, and a plain step
    // replaces the division by zero.
    float t = low == high ? float(rate > low) : InverseLerp(low, high, rate);
    return colorLerp == ColorLerp::HSVLerp ? Color(ColorHSV::Lerp(Color1, Color2, t)) : Lerp(Color1, Color2, t);
}

void GradientTexture::Inspect(Inspector& inspector) {
    inspector.Enum("orientation", orientation, {"Portrait", "Landscape"});
    inspector.Enum("colorLerp", colorLerp, {"RGBLerp", "HSVLerp"});
    inspector.Field("gradientWidthRate", gradientWidthRate);
    inspector.Field("Color1", Color1);
    inspector.Field("Color2", Color2);
    if (inspector.Button("RegenerateTexture")) RegenerateTexture();
}
