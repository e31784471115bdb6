#pragma once

#include <string>

#include "platform/core/Time.h"
#include "platform/scene/Routine.h"

/// Delays for routines, and the texts of countdowns.
namespace TarvoTimeExtensions {

inline Pause GetWait(float time) { return Seconds(time); }
Pause GetWaitRandom(float timeMin, float timeMax);

/// The two largest units: "1d 5hr", or "1d 5h" when short.
std::string TimeFormat(TimeSpan span, bool isShort = false);
/// The three largest units: "2hr 0min 5sec".
std::string TimeFormatTriple(TimeSpan span, bool isShort = false);
/// The largest unit as a word: "3 hours".
std::string TimeFormatSingleElement(TimeSpan span);
/// "1:05".
std::string ShortTimeFormatColon(TimeSpan span);
/// The largest unit as a letter: "3h".
std::string TimeFormatSingleElementShort(TimeSpan span);
/// The same, with hours, minutes and seconds counted up to the next.
std::string TimeFormatStatusBarNoAds(TimeSpan span);

}  // namespace TarvoTimeExtensions

using namespace TarvoTimeExtensions;
