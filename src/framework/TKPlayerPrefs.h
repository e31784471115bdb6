#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Time.h"

/// Typed values over the engine's key-value store. The stored forms are the save format: they must never change.
/// A value that is corrupt is logged as an error and reads as the default, or as an empty array.
namespace TKPlayerPrefs {

using Key = std::string_view;

/// The first byte of an array record.
enum class ArrayType : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

void SetString(Key key, std::string_view value);
std::string GetString(Key key, std::string_view defaultValue = "");
void SetInt(Key key, int value);
/// A whole number that is stored as a float reads as that int.
int GetInt(Key key, int defaultValue = 0);
/// More than play ever counts up to, and small enough for sums and products that do not overflow.
inline constexpr int MaxCount = 1'000'000;
/// An int that counts something: whatever a damaged save holds, it reads as 0 to `MaxCount`.
int GetCount(Key key, int defaultValue = 0);
void SetFloat(Key key, float value);
float GetFloat(Key key, float defaultValue = 0);
bool SetBool(Key key, bool value);
bool GetBool(Key key, bool defaultValue = false);
void SetLong(Key key, int64_t value);
int64_t GetLong(Key key, int64_t defaultValue = 0);
/// Kept to 15 significant digits. A value that is not finite, or would not be at 15 digits, is refused with an error.
void SetDouble(Key key, double value);
double GetDouble(Key key, double defaultReturn = 0);
void SetTimestamp(Key key, DateTime time);
/// A missing key reads as one year ago.
DateTime GetTimestamp(Key key);

/// A file time counts 100 ns from the start of 1601, UTC. One outside the years 1601 to 9999 is clamped to them.
int64_t ToFileTime(DateTime time);
DateTime FromFileTime(int64_t fileTime);
DateTime OneYearAgo();

/// The moment from which a period runs, stored as a `Long` file time or as a timestamp. One that lies ahead of the clock,
/// because the clock was set back or the file was changed, counts as now and is stored so: a period then ends within its
/// own length of the moment it is first read.
DateTime GetStartFileTime(Key key, int64_t defaultValue = 0);
DateTime GetStartTimestamp(Key key);

bool SetVector2(Key key, Vec2 vector);
Vec2 GetVector2(Key key, Vec2 defaultValue = {});
bool SetVector3(Key key, Vec3 vector);
Vec3 GetVector3(Key key, Vec3 defaultValue = {});
bool SetQuaternion(Key key, Quat rotation);
Quat GetQuaternion(Key key, Quat defaultValue = NoRotation);
bool SetColor(Key key, Color color);
Color GetColor(Key key, Color defaultValue = Color::Clear);

/// Writes an array of int, float, bool, string, Vec2, Vec3, Quat or Color. Refuses a string of over 255 characters, and a
/// float that is not finite.
template <class T> struct ArraySetter {
    bool operator()(Key key, const std::vector<T>& items) const;
};

template <class T> struct ArrayGetter {
    /// Empty when the key is missing.
    std::vector<T> operator()(Key key) const;
    /// When the key is missing, `defaultSize` copies of `defaultValue`; nothing is stored.
    std::vector<T> operator()(Key key, const T& defaultValue, int defaultSize) const;
    /// When the key is missing, stores `defaultArray` and returns it.
    std::vector<T> operator()(Key key, const std::vector<T>& defaultArray) const;
};

inline constexpr ArraySetter<int> SetIntArray;
inline constexpr ArrayGetter<int> GetIntArray;
inline constexpr ArraySetter<float> SetFloatArray;
inline constexpr ArrayGetter<float> GetFloatArray;
inline constexpr ArraySetter<bool> SetBoolArray;
inline constexpr ArrayGetter<bool> GetBoolArray;
inline constexpr ArraySetter<std::string> SetStringArray;
inline constexpr ArrayGetter<std::string> GetStringArray;
inline constexpr ArraySetter<Vec2> SetVector2Array;
inline constexpr ArrayGetter<Vec2> GetVector2Array;
inline constexpr ArraySetter<Vec3> SetVector3Array;
inline constexpr ArrayGetter<Vec3> GetVector3Array;
inline constexpr ArraySetter<Quat> SetQuaternionArray;
inline constexpr ArrayGetter<Quat> GetQuaternionArray;
inline constexpr ArraySetter<Color> SetColorArray;
inline constexpr ArrayGetter<Color> GetColorArray;

/// Logs what kind of array is stored under the key.
void ShowArrayType(Key key);

}  // namespace TKPlayerPrefs
