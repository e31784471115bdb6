#pragma once

#include "platform/core/Math.h"

/// The display that the game is shown on, with or without a window. Pixels count from the bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

/// Unless set, the density at which the screen is at least as high and as wide as a 9:16 phone's: a taller screen stands for a
/// taller phone of the same width, as real ones are, and not for a narrower one. A drag across the road then means the same
/// everywhere.
float Dpi();
void SetDpi(float dpi);

/// True on a phone or tablet, where the game reads touches and not the mouse.
bool IsHandheld();
void SetHandheld(bool value);

/// Frames a second that the main loop keeps to.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Whether the main loop keeps the display from going to sleep.
bool NeverSleeps();
void SetNeverSleeps(bool value);

}  // namespace Screen
