/*
 * Reads and replaces the vertex colours of an object's mesh, and measures how far two colours lie
 * apart. The mesh functions share one lookup that yields a renderer only if it has vertices to
 * work on. The comparisons all rest on the per-channel difference, taken as the largest channel,
 * the sum or the length.
 */
#include "framework/extensions/TarvoColorExtensions.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace TarvoColorExtensions {
namespace {

// Without alpha its difference is multiplied by 0, so it adds nothing to a maximum, a sum or a
// length.
Vec4 Difference(Color a, Color b, bool includeAlpha) { return glm::abs((a - b).ToVec4()) * Vec4(1, 1, 1, includeAlpha ? 1 : 0); }

float LargestDifference(Color a, Color b, bool includeAlpha) {
    const Vec4 difference = Difference(a, b, includeAlpha);
    return std::max({difference.r, difference.g, difference.b, difference.a});
}

Ref<MeshRenderer> RendererWithMesh(Ref<Component> component) {
    Ref<MeshRenderer> renderer = component ? component->GetComponent<MeshRenderer>() : nullptr;
    // The test for vertices is what lets `GetMeshColor` call `front()`.
    return renderer && renderer->mesh && !renderer->mesh->Vertices().empty() ? renderer : nullptr;
}

}  // namespace

Color GetMeshColor(Ref<Component> component) {
    Ref<MeshRenderer> renderer = RendererWithMesh(component);
    return renderer ? renderer->mesh->Vertices().front().color : Color::White;
}

void ChangeMeshColor(Ref<Component> component, Color color) {
    Ref<MeshRenderer> renderer = RendererWithMesh(component);
    if (!renderer) return;
    std::vector<Vertex> vertices = renderer->mesh->Vertices();
    for (Vertex& vertex : vertices) vertex.color = color;
    // The renderer gets its own copy before the vertices change, so whatever else holds the old
    // mesh keeps its colours.
    renderer->mesh = std::make_shared<Mesh>(*renderer->mesh);
    renderer->mesh->SetVertices(std::move(vertices));
}

bool CompareRGBA(Color a, Color b, float tolerance) { return LargestDifference(a, b, true) <= tolerance; }

bool CompareRGB(Color a, Color b, float tolerance) { return LargestDifference(a, b, false) <= tolerance; }

// The limit itself does not count as equal here, unlike in `CompareRGB`: with a tolerance of 0,
// two identical colours pass there and fail here.
bool IsEqual(Color a, Color b, float tolerance, bool ignoreAlpha) { return LargestDifference(a, b, !ignoreAlpha) < tolerance; }

float RGBDifferenceRate(Color a, Color b, bool includeAlpha) { return glm::dot(Difference(a, b, includeAlpha), Vec4(1)); }

// Differences of 0.3, 0.4 and 0 give a length of 0.5, where `RGBDifferenceRate` gives 0.7.
float RGBDifferenceRateVector(Color a, Color b, bool includeAlpha) { return glm::length(Difference(a, b, includeAlpha)); }

}  // namespace TarvoColorExtensions
