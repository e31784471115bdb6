#pragma once

#include "platform/core/Assets.h"
#include "platform/render/Material.h"

/// How far above the ground shadows and projected pictures lie.
inline constexpr float DecalLift = 0.03f;

/// The shared material for marks on the ground that are drawn by the given shader.
inline const Material& DecalMaterial(const char* shader) {
    return *Assets::Cached<Material>(shader, [&] {
        auto material = Material::Sprites();
        material->shader = shader;
        material->decal = true;
        return material;
    });
}
