#include "game/environment/Scenery.h"

#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

namespace {

/// A tile rises from the ground over this distance as it comes into sight, instead of appearing against the sky at once.
constexpr float RisingDistance = 35;

}  // namespace

void SceneryStrip::Submit(RenderQueue& queue) {
    if (tiles.empty()) return;
    Vec3 origin = Owner().Position();
    float eye = queue.View().position.z - origin.z, end = eye + std::min(reach, queue.View().sightDistance);
    for (int place = FloorToInt(eye / tileLength) - 1; float(place) * tileLength < end; ++place) {
        size_t kind = size_t(std::abs(place)) % tiles.size();
        const Mesh& tile = *tiles[kind];
        float start = float(place) * tileLength;
        float height = SmoothStep(0.01f, 1, (end - start) / RisingDistance);
        Mat4 matrix = Compose(origin + vec::Forward * start, NoRotation, {1, height, 1});
        if (!queue.IsVisible(tile.LocalBounds().Transformed(matrix))) continue;
        // Tiles of one kind sort together, so that their blended shadows share a call too.
        DrawOptions options = Options();
        options.sortPoint = origin + vec::Forward * (eye + tileLength + float(kind));
        for (int subMesh = 0; subMesh < tile.SubMeshCount(); ++subMesh)
            queue.DrawMesh(tile, subMesh, *SharedMaterials().at(size_t(subMesh)), matrix, options);
    }
}

void Backdrop::Submit(RenderQueue& queue) {
    Vec3 position = Owner().Position();
    position.z = queue.View().position.z;
    queue.DrawMesh(*mesh, 0, *SharedMaterial(), Compose(position, NoRotation, vec::One), Options());
}
