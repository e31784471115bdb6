/*
 * Keeps the display's properties in one shared record, which the setters fill and the rest of the
 * program reads.
 */
#include "platform/device/Screen.h"

#include "platform/core/Static.h"

namespace {

// A 9:16 phone that the screen stands for when it cannot say its own density.
constexpr float PhoneHeightInches = 5.5f;
constexpr float PhoneWidthInches = PhoneHeightInches * 9 / 16;

struct Display {
    int width = 540;
    int height = 960;
    float dpi = 0;
    bool handheld = false;
    int targetFrameRate = 60;
    bool neverSleeps = false;
};

Static<Display> display;

}  // namespace

namespace Screen {

int Width() { return display->width; }
int Height() { return display->height; }
Vec2 Size() { return {Width(), Height()}; }

void SetSize(int width, int height) {
    // Zero or less becomes 1, so a size can be divided by.
    display->width = std::max(1, width);
    display->height = std::max(1, height);
}

float Dpi() {
    if (display->dpi > 0) return display->dpi;
    // The smaller density wins. At 1080 by 2400 the height gives 436 and the width 349, so the
    // result is 349 and the screen counts as a taller phone.
    return std::min(float(Height()) / PhoneHeightInches, float(Width()) / PhoneWidthInches);
}
void SetDpi(float dpi) { display->dpi = dpi; }
bool IsHandheld() { return display->handheld; }
void SetHandheld(bool value) { display->handheld = value; }
int TargetFrameRate() { return display->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { display->targetFrameRate = std::max(1, framesPerSecond); }
bool NeverSleeps() { return display->neverSleeps; }
void SetNeverSleeps(bool value) { display->neverSleeps = value; }

}  // namespace Screen
