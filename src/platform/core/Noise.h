#pragma once

/// Smooth gradient noise in about 0..1; exactly 0.5 at whole coordinates. It is the same in every run.
float PerlinNoise(float x, float y);
