/*
 * Turns a sprite into one quad and queues it, with a shared material when the renderer has none.
 * The axes come from the object's matrix, so its scale still counts when the quad faces the
 * camera.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Assets.h"
#include "platform/scene/GameObject.h"

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (!sprite) return;
    const Mat4& matrix = Owner().LocalToWorld();
    Vec3 right(matrix[0]), up(matrix[1]), origin(matrix[3]);
    if (faceCamera) {
        right = queue.View().right * Length(right);
        up = queue.View().up * Length(up);
    }
    Vec2 size = sprite->size / sprite->pixelsPerUnit;
    // Far enough for any pivot inside the sprite: with unit axes, 100 by 50 pixels at 100 per unit
    // reach 1.5.
    float reach = Length(right) * size.x + Length(up) * size.y;
    if (!queue.IsVisible({origin - reach, origin + reach})) return;

    std::array<StreamVertex, 4> quad;
    for (size_t i = 0; Vec2 corner : {Vec2(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        Vec2 place = (corner - sprite->pivot) * size;
        quad[i++] = {origin + right * place.x + up * place.y, color * tint, sprite->uv.min + sprite->uv.Size() * corner};
    }
    auto material = SharedMaterial();
    if (!material) {
        material = Assets::Cached<Material>(sprite->premultiplied ? "PremultipliedSprites" : "Sprites", [&] {
            return Material::Sprites(sprite->premultiplied ? Blend::Premultiplied : Blend::Alpha);
        });
    }
    queue.DrawQuads(quad, *material, {.sortingOrder = sortingOrder, .texture = sprite->texture.get()});
}
