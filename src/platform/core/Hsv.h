#pragma once

#include "platform/core/Color.h"

/// Hue in turns (0 red, 1/3 green, 2/3 blue), saturation and value, as x, y and z. A grey has hue 0.
Vec3 RgbToHsv(Color color);
/// An opaque colour, not clamped. The hue wraps.
Color HsvToRgb(float hue, float saturation, float value);
