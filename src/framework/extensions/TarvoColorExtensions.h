#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"

class Component;

/// Changing and comparing colours.
namespace TarvoColorExtensions {

inline constexpr float lumaR = 0.2126f;
inline constexpr float lumaG = 0.7152f;
inline constexpr float lumaB = 0.0722f;

/// The colour of the first vertex of the mesh on the component's object; white without one.
Color GetMeshColor(Ref<Component> component);
/// Gives the component's object a copy of its mesh with every vertex in that colour.
void ChangeMeshColor(Ref<Component> component, Color color);

constexpr Color ChangeAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
/// `color2` with the alpha of `color`.
constexpr Color ChangeColor(Color color, Color color2) { return color2.WithAlpha(color.a); }
constexpr float GetLuma(Color color) { return color.r * lumaR + color.g * lumaG + color.b * lumaB; }
constexpr bool IsDark(Color color, float threshold = 0.1f) { return GetLuma(color) < threshold; }

bool CompareRGBA(Color a, Color b, float tolerance = 0.008f);
bool CompareRGB(Color a, Color b, float tolerance = 0.008f);
bool IsEqual(Color a, Color b, float tolerance = 0.01f, bool ignoreAlpha = true);
/// The sum of the channels' differences.
float RGBDifferenceRate(Color a, Color b, bool includeAlpha = false);
/// The straight-line distance between the colours.
float RGBDifferenceRateVector(Color a, Color b, bool includeAlpha = false);

}  // namespace TarvoColorExtensions

using TarvoColorExtensions::ChangeAlpha;
