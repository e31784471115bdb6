#pragma once

#include <string_view>

#include "framework/MonoSingleton.h"
#include "player/LimbTypes.h"

namespace Tarvo::Record {

/// A size in which store pictures or videos are wanted.
struct ScreenSize {
    int Width;
    int Height;
    std::string_view Name;

    static const ScreenSize Image_5p5_inch, Image_6p5_inch, Image_6p7_inch, Image_Ipad, Video;
};

inline constexpr ScreenSize ScreenSize::Image_5p5_inch{1242, 2208, "1242x2208_5.5inch"};
inline constexpr ScreenSize ScreenSize::Image_6p5_inch{1242, 2688, "1242x2688_6.5inch"};
inline constexpr ScreenSize ScreenSize::Image_6p7_inch{1290, 2796, "1290x2796_6.7inch"};
inline constexpr ScreenSize ScreenSize::Image_Ipad{2048, 2732, "2048x2732_iPad"};
inline constexpr ScreenSize ScreenSize::Video{1280, 1600, "1280x1600_video"};

enum class RecordType { Picture, Video };
enum class VideoResolution { Video, Apple5Inch, Apple6P5Inch, Apple6P7Inch, AppleIpad };

/// Marks a scene as set up for captures.
class TarvoCaptureScreen : public MonoSingleton<TarvoCaptureScreen> {};

}  // namespace Tarvo::Record

/// Notes on how a promotional video is staged. The game reads none of them.
class AdManager : public MonoSingleton<AdManager> {
public:
    bool IsJoystickControl = false;
    bool IsTopDownCamera = false;
    float JoystickForwardMovementMultiplier = 1;
    bool OverrideNewLegs = false;
    bool IsScalingUpActive = false;
    LimbTypes NewLegType = LimbTypes::None;
    bool OverrideArmGateType = false;
    LimbTypes NewArmGateType = LimbTypes::None;

    void Inspect(Inspector& inspector) override;
};
