#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

class Material;

/// Colours the edges of the picture.
struct Vignette {
    Color color = Color::Black;
    /// How opaque the corners get.
    float intensity = 0.6f;
    /// How far it reaches from the corners towards the middle, 0..1.
    float reach = 0.55f;
};

/// Effects laid over the world picture, under the screen layers, as strongly as its weight says.
class PostProcessVolume : public Component {
public:
    float weight = 0;
    /// May be empty.
    std::shared_ptr<Vignette> vignette;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a camera's object: while the screen shows that camera, copies each finished frame, screen layers and all, through a
/// material, whose shader gets it as "_MainTex".
class ImageEffect : public Component {
public:
    /// Null when the pass would change nothing, which saves its cost.
    virtual const Material* PassMaterial() const = 0;
};
