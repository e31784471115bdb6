#pragma once

#include "platform/core/Math.h"

/// The display that the game is shown on, with or without a window. Pixels count from the bottom left.
namespace Screen {

int Width();
int Height();
Vec2 Size();
void SetSize(int width, int height);

/// Unless set, the density at which the screen is as high as a phone's, so that a drag across it means the same everywhere.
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
