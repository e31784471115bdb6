#pragma once

#include "platform/core/System.h"
#include "platform/render/Material.h"

/// The light and air of the world: `RenderSettings::Get().fogStart = 50`.
class RenderSettings : public System<RenderSettings> {
public:
    /// Linear fog, by distance in front of the camera. What lies wholly beyond its end is not drawn.
    float fogStart = 300;
    float fogEnd = 1000;
    Color fogColor = Color::Hex(0xBFE6FF);

    /// Towards the sun: high, to the right, and behind a camera that looks along +z.
    Vec3 sunDirection{0.42f, 0.70f, -0.58f};
    Color sunColor{0.51f, 0.44f, 0.31f};
    /// The fill light on what faces up, and on what faces down.
    Color skyLight{0.57f, 0.62f, 0.72f};
    Color groundLight{0.50f, 0.45f, 0.52f};
    Color rimColor{0.80f, 0.92f, 1.0f};
    Color shadowColor = Color::Hex(0x23203A);
    /// Multiplies a camera's background colour more and more above the horizon. White gives a plain background.
    Color zenithTint{0.50f, 0.76f, 1.0f};

    /// What a shader reads when its material lacks the property.
    ShaderProperties globals;
};
