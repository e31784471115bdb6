/*
 * Keeps shader values by name and builds the stock materials on top of them. The vector, colour
 * and texture accessors go through `Find` and `Set`, so a name holds one value of one type, and
 * setting another type replaces it. `Standard` and `StandardMatte` hand out cached materials, so a
 * change to one shows wherever it is used; the other factories make a new one at each call.
 */
#include "platform/render/Material.h"

#include "platform/core/Assets.h"

namespace {

// The vector under this name holds the texture's scale in x and y and its offset in z and w.
std::string PlacementOf(std::string_view textureName) { return std::string(textureName) + "_ST"; }

std::shared_ptr<Material> Coloured(const char* shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->SetMainColor(color);
    return material;
}

}  // namespace

// The result points into the list, so do not keep it across a `Set`.
const ShaderProperties::Value* ShaderProperties::Find(std::string_view name) const {
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

void ShaderProperties::Set(std::string_view name, Value value) {
    auto place = std::ranges::find(values, name, &decltype(values)::value_type::first);
    if (place == values.end())
        values.emplace_back(name, std::move(value));
    else
        place->second = std::move(value);
}

// A placement that was never set has scale 1 and offset 0, which leaves the texture as it is.
Vec4 ShaderProperties::DefaultVector(std::string_view name) {
    if (name == "_Color") return Vec4(1);
    return name.ends_with("_ST") ? Vec4(1, 1, 0, 0) : Vec4(0);
}

Vec4 ShaderProperties::GetVector(std::string_view name) const {
    // `get_if` gives null both for a missing name and for a value of another type, so either falls
    // back to the default.
    const Vec4* value = std::get_if<Vec4>(Find(name));
    return value ? *value : DefaultVector(name);
}

void ShaderProperties::SetVector(std::string_view name, Vec4 value) { Set(name, value); }

Color ShaderProperties::GetColor(std::string_view name) const {
    Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    const auto* value = std::get_if<std::shared_ptr<Texture>>(Find(name));
    return value ? *value : nullptr;
}

void ShaderProperties::SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }

Vec2 ShaderProperties::GetTextureScale(std::string_view name) const { return Vec2(GetVector(PlacementOf(name))); }

void ShaderProperties::SetTextureScale(std::string_view name, Vec2 scale) {
    // Scale and offset share one vector, so the offset is read back and written again, or it would
    // be lost. On a fresh material a scale of 2 by 2 stores (2, 2, 0, 0).
    SetVector(PlacementOf(name), Vec4(scale, GetTextureOffset(name)));
}

Vec2 ShaderProperties::GetTextureOffset(std::string_view name) const {
    Vec4 placement = GetVector(PlacementOf(name));
    return {placement.z, placement.w};
}

void ShaderProperties::SetTextureOffset(std::string_view name, Vec2 offset) {
    SetVector(PlacementOf(name), Vec4(GetTextureScale(name), offset));
}

std::shared_ptr<Material> Material::Standard() {
    return Assets::Cached<Material>("Standard", [] { return Lit(); });
}

std::shared_ptr<Material> Material::StandardMatte() {
    return Assets::Cached<Material>("StandardMatte", [] { return Matte(); });
}

std::shared_ptr<Material> Material::Lit(Color color, float gloss) {
    constexpr float DefaultRim = 0.35f;
    auto material = Coloured("lit", color);
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Rim", DefaultRim);
    return material;
}

std::shared_ptr<Material> Material::Matte(Color color) { return Coloured("matte", color); }

std::shared_ptr<Material> Material::Unlit(Color color, Blend blend) {
    auto material = Coloured("unlit", color);
    material->SetBlend(blend);
    return material;
}

std::shared_ptr<Material> Material::Glass(Color color) {
    auto material = Lit(color, 1);
    material->SetFloat("_Fresnel", 0.6f);
    // Also stops the depth writes that `Lit` materials may otherwise make.
    material->SetBlend(Blend::Alpha);
    return material;
}

std::shared_ptr<Material> Material::Sprites(Blend blend) {
    auto material = std::make_shared<Material>("sprite");
    material->SetBlend(blend);
    material->doubleSided = true;
    return material;
}

void Material::SetBlend(Blend value) {
    blend = value;
    // Both fields follow the blend at each call, so a different choice must be made after it, and
    // writing `blend` directly leaves them behind. A see-through surface that wrote depth would
    // hide things drawn later behind it.
    depthWrite = value == Blend::Opaque;
    // Without a render type, a blended material is left out when a camera's replacement shader has
    // a tag.
    renderType = value == Blend::Opaque ? "Opaque" : "";
}
