#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Material;
class Texture;

/// Gives a material a two-colour gradient as its main texture.
class GradientTexture : public Component {
public:
    /// `Color1` is at the top of a portrait gradient, and at the left of a landscape one.
    enum class Orientation { Portrait, Landscape };
    enum class ColorLerp { RGBLerp, HSVLerp };

    glm::ivec2 dimensions;
    std::shared_ptr<Material> material;
    Orientation orientation = Orientation::Portrait;
    ColorLerp colorLerp = ColorLerp::RGBLerp;
    /// 0 spreads the gradient over the whole texture; 1 leaves a hard edge in the middle.
    float gradientWidthRate = 0;
    Color Color1, Color2;

    bool IsValid() const { return dimensions.x > 0 && dimensions.y > 0 && material; }
    /// Makes a new texture and paints it.
    void RegenerateDimensions();
    void RegenerateTexture();
    Vec2 RateOf(int x, int y) const;
    int IndexOf(int x, int y) const { return x + y * dimensions.x; }
    void SetColor(int x, int y, Color c) { textureColors.at(size_t(IndexOf(x, y))) = c; }

    void Inspect(Inspector& inspector) override;

private:
    void Awake() override { RegenerateDimensions(); }
    Color ColorAt(float rate) const;

    std::shared_ptr<Texture> generatedTexture;
    std::vector<Color> textureColors;
};
