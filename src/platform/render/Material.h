#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Color.h"

class Texture;

enum class Blend { Opaque, Alpha, Premultiplied, Additive };

/// Named values for shaders. A shader reads one through a uniform of the same name, which begins with an underscore.
/// What is not set reads as zero, except that textures and "_Color" read as white.
class ShaderProperties {
public:
    using Value = std::variant<Vec4, std::shared_ptr<Texture>>;

    bool Has(std::string_view name) const { return Find(name); }
    const Value* Find(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    // A texture's scale and offset reach the shader as the vector "<name>_ST".
    Vec2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    /// What a property that is not set reads as.
    static Vec4 DefaultVector(std::string_view name);

private:
    void Set(std::string_view name, Value value);

    std::vector<std::pair<std::string, Value>> values;
};

/// A shader with its properties and drawing state. Opaque draws of one mesh with one material become a single call, so
/// share materials wherever you can.
///
/// The shaders "lit", "matte" and "unlit" multiply the vertex colour by "_Color", the renderer's tint and "_MainTex",
/// lay "_DetailAlbedoMap" over that by its alpha, drop what is more transparent than "_Cutoff", and add
/// "_EmissionColor". "lit" also reads "_Gloss" (the least gloss of any vertex), "_Rim" (the strength of the rim light)
/// and "_Fresnel" (how much more opaque it gets towards its outline).
class Material : public ShaderProperties {
public:
    /// The file assets/shaders/<shader>.glsl; common.glsl there says what a shader is given.
    std::string shader;
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool doubleSided = false;
    bool fog = true;
    /// Pulls the surface towards the camera in the depth test, for marks that lie on another surface.
    bool decal = false;
    /// Added to the sorting order of whatever is drawn with it.
    int sortingOrder = 0;
    /// The tag "RenderType": a camera with a replacement shader and that tag draws only materials that have one.
    std::string renderType = "Opaque";

    explicit Material(std::string shader = "lit") : shader(std::move(shader)) {}

    /// The one shared lit material for vertex-coloured meshes. Never change it.
    static std::shared_ptr<Material> Standard();
    /// The same without highlights or rim, and much cheaper for each pixel: for ground, roads and scenery.
    static std::shared_ptr<Material> StandardMatte();

    // Each of these makes a new material. One whose colour is see-through is blended.
    static std::shared_ptr<Material> Lit(Color color = Color::White, float gloss = 0);
    static std::shared_ptr<Material> Matte(Color color = Color::White);
    static std::shared_ptr<Material> Unlit(Color color = Color::White, Blend blend = Blend::Opaque);
    /// Glossy, see-through, and denser towards its outline.
    static std::shared_ptr<Material> Glass(Color color);
    /// For `RenderQueue::DrawGeometry`: texture times vertex colour, two-sided, leaving the depth alone.
    static std::shared_ptr<Material> Sprites(Blend blend = Blend::Alpha);

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// Sets the blend, and the depth writing and render type that go with it.
    void SetBlend(Blend value);

    /// "_Color". While its alpha is below 1, even an opaque material is blended.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color value) { SetColor("_Color", value); }
    /// "_MainTex".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }
};

using MaterialList = std::vector<std::shared_ptr<Material>>;
