#pragma once

/// The colours of goals and counts in quest texts, as rich-text codes.
namespace questcolor {

inline constexpr const char* Red = "#FF0000";
inline constexpr const char* Yellow = "#FFFF00";
inline constexpr const char* Green = "#00FF00";
inline constexpr const char* White = "#FFFFFF";

}  // namespace questcolor
