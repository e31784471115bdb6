#pragma once

#include <memory>
#include <string>

#include "framework/MonoSingleton.h"

class Material;

/// Holds the two materials that all pads share, and scrolls their arrows.
class BoosterMaterialHandler : public MonoSingleton<BoosterMaterialHandler> {
public:
    static constexpr std::string_view detailTexName = "_DetailAlbedoMap";

    /// Lengths of the texture a second.
    float scrollSpeed = 1;
    std::shared_ptr<Material> greenMaterial, redMaterial;

    std::shared_ptr<Material> BoosterMaterialGreen() const { return greenMaterial; }
    std::shared_ptr<Material> BoosterMaterialRed() const { return redMaterial; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Vec2 offset;
};
