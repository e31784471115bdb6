/*
 * Stores typed values through Prefs, using just its ints, floats and strings. A long is split over
 * two int keys, doubles and timestamps become text, and arrays are packed into bytes whose first
 * one names the item type, then written as Base64. Single vectors, rotations and colours pass
 * through the float array. A setter that refuses a value logs it and leaves the stored one as it
 * was; readers of text and arrays log what they cannot parse and return a fallback.
 */
#include "framework/TKPlayerPrefs.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/text/Base64.h"
#include "platform/core/Culture.h"
#include "platform/core/Log.h"
#include "platform/device/Prefs.h"

namespace TKPlayerPrefs {
namespace {

using Bytes = std::vector<uint8_t>;

// Indexed by the type byte, so the order must match ArrayType. That byte is part of every stored
// array: renumbering the types would make existing saves fail their type check.
constexpr std::array TypeNames = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
// File time counts ticks of 100 ns from 1601, while DateTime counts them from 1970; this is the
// distance between the two.
constexpr int64_t FileTimeOf1970 = 116'444'736'000'000'000;
constexpr int64_t LastFileTime = 2'650'467'743'999'999'999;
constexpr size_t WordSize = 4;
// The type byte, then the count as a word.
constexpr size_t BoolHeaderSize = 1 + WordSize;
/// A count may run past the stored bits, which then read as false; one beyond this is taken for corruption.
constexpr int MaxPaddedBools = 1 << 16;
// Each length is stored in a single byte of the header.
constexpr size_t MaxStringLength = 255;

/// Logs the error, and gives what the caller gets instead.
template <class T> T Corrupt(Key key, T fallback = {}) {
    Log::Error("Corrupt preference file for {}", key);
    return fallback;
}

// A long lives under these two keys and not under the bare one, so asking Prefs for the bare key
// does not tell whether it was stored.
std::string LowBitsKey(Key key) { return std::string(key) + "_lowBits"; }
std::string HighBitsKey(Key key) { return std::string(key) + "_highBits"; }

// Fifteen significant digits, so the last bits may change on the way: 0.1 + 0.2 reads back as 0.3.
std::string DoubleText(double value) { return fmt::format("{:.15G}", value); }

void AppendWord(Bytes& bytes, uint32_t word) {
    // Lowest byte first whatever the machine's own order, so 300 becomes 44, 1, 0, 0.
    for (size_t i = 0; i < WordSize; ++i) bytes.push_back(uint8_t(word >> 8 * i));
}

uint32_t WordAt(const Bytes& bytes, size_t offset) {
    uint32_t word = 0;
    for (size_t i = 0; i < WordSize; ++i) word |= uint32_t(bytes[offset + i]) << 8 * i;
    return word;
}

// Items of a fixed size: their type, and their words in stored order.

template <class T> constexpr ArrayType TypeOf = ArrayType::Float;
// A type without a line here counts as Float, so a new item type needs one, along with a Words
// overload.
template <> constexpr ArrayType TypeOf<int> = ArrayType::Int32;
template <> constexpr ArrayType TypeOf<Vec2> = ArrayType::Vector2;
template <> constexpr ArrayType TypeOf<Vec3> = ArrayType::Vector3;
template <> constexpr ArrayType TypeOf<Quat> = ArrayType::Quaternion;
template <> constexpr ArrayType TypeOf<Color> = ArrayType::Color;

// These point into the item itself, so the same list serves to read it when packing and to fill it
// when unpacking. Changing the order of the members would scramble existing saves.
std::array<int*, 1> Words(int& v) { return {&v}; }
std::array<float*, 1> Words(float& v) { return {&v}; }
std::array<float*, 2> Words(Vec2& v) { return {&v.x, &v.y}; }
std::array<float*, 3> Words(Vec3& v) { return {&v.x, &v.y, &v.z}; }
std::array<float*, 4> Words(Quat& v) { return {&v.x, &v.y, &v.z, &v.w}; }
std::array<float*, 4> Words(Color& v) { return {&v.r, &v.g, &v.b, &v.a}; }

template <class T> std::optional<std::string> Pack(Key key, const std::vector<T>& items) {
    Bytes bytes{uint8_t(TypeOf<T>)};
    for (T item : items)
        for (auto* word : Words(item)) {
            // An int has no NaN or infinity to look for. One such float gives up the whole array.
            if constexpr (!std::is_same_v<T, int>) {
                if (!std::isfinite(*word)) {
                    Log::Error("Cannot store {} under {}", *word, key);
                    return std::nullopt;
                }
            }
            AppendWord(bytes, std::bit_cast<uint32_t>(*word));
        }
    return base64::Encode(bytes);
}

template <class T> std::vector<T> Unpack(Key key, std::string_view text) {
    T item{};
    const size_t itemSize = Words(item).size() * WordSize;
    const Bytes bytes = base64::Decode(text).value_or(Bytes());
    // One type byte and then whole items: for Vec3, 25 bytes are two vectors and 26 are corrupt.
    // The type byte alone is a valid empty array.
    if (bytes.empty() || (bytes.size() - 1) % itemSize != 0) return Corrupt<std::vector<T>>(key);
    // Tested after the size, so a lone int read as Vec3, 5 bytes in all, is reported as corrupt
    // and not as the wrong type.
    if (bytes[0] != uint8_t(TypeOf<T>)) {
        Log::Error("{} is not a {} array", key, TypeNames[size_t(TypeOf<T>)]);
        return {};
    }

    std::vector<T> items;
    for (size_t offset = 1; offset < bytes.size();) {
        for (auto* word : Words(item)) {
            *word = std::bit_cast<std::remove_reference_t<decltype(*word)>>(WordAt(bytes, offset));
            offset += WordSize;
        }
        items.push_back(item);
    }
    return items;
}

// Booleans: a count, then eight to a byte from the lowest bit up.

template <> std::optional<std::string> Pack(Key, const std::vector<bool>& items) {
    Bytes bytes{uint8_t(ArrayType::Bool)};
    AppendWord(bytes, uint32_t(items.size()));
    // Rounds up to whole bytes, so 10 items take 2. The new bytes are zero, which lets the loop
    // set bits with a plain OR; item 10 of a longer array goes to bit 2 of the second byte.
    bytes.resize(BoolHeaderSize + (items.size() + 7) / 8);
    for (size_t i = 0; i < items.size(); ++i) bytes[BoolHeaderSize + i / 8] |= uint8_t(items[i] << i % 8);
    return base64::Encode(bytes);
}

template <> std::vector<bool> Unpack(Key key, std::string_view text) {
    const Bytes bytes = base64::Decode(text).value_or(Bytes());
    if (bytes.size() < BoolHeaderSize) return Corrupt<std::vector<bool>>(key);
    if (bytes[0] != uint8_t(ArrayType::Bool)) {
        Log::Error("{} is not a boolean array", key);
        return {};
    }
    const size_t count = WordAt(bytes, 1);
    const size_t storedBits = (bytes.size() - BoolHeaderSize) * 8;
    // Tested before the vector is made, so a damaged count cannot ask for a huge one.
    if (count > storedBits + MaxPaddedBools) return Corrupt<std::vector<bool>>(key);

    std::vector<bool> items(count);
    for (size_t i = 0; i < std::min(count, storedBits); ++i) items[i] = bytes[BoolHeaderSize + i / 8] >> i % 8 & 1;
    return items;
}

// Strings: their lengths in UTF-16 units, a bar, then all of them run together.

/// How many UTF-16 units the character that starts with this byte of UTF-8 takes; 0 for a byte that starts none.
size_t Utf16Units(char byte) { return uint8_t(byte) >= 0xF0 ? 2 : (uint8_t(byte) & 0xC0) == 0x80 ? 0 : 1; }

template <> std::optional<std::string> Pack(Key key, const std::vector<std::string>& items) {
    Bytes header{uint8_t(ArrayType::String)};
    std::string body;
    for (const std::string& item : items) {
        size_t length = 0;
        // The body stays UTF-8 while the length counts UTF-16 units: an accented Latin letter may
        // be two bytes but one unit, an emoji four bytes but two units.
        for (char byte : item) length += Utf16Units(byte);
        if (length > MaxStringLength) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return std::nullopt;
        }
        header.push_back(uint8_t(length));
        body += item;
    }
    return base64::Encode(header) + '|' + body;
}

template <> std::vector<std::string> Unpack(Key key, std::string_view text) {
    // Base64 uses no bar, so the first one ends the header, and the strings themselves may contain
    // bars.
    const size_t bar = text.find('|');
    const Bytes header = bar == text.npos ? Bytes() : base64::Decode(text.substr(0, bar)).value_or(Bytes());
    if (header.empty()) return Corrupt<std::vector<std::string>>(key);
    if (header[0] != uint8_t(ArrayType::String)) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> items;
    size_t end = bar + 1;
    for (size_t i = 1; i < header.size(); ++i) {
        const size_t start = end;
        // Continuation bytes count 0, so the loop runs on through them and takes whole characters.
        // If the text ends early, or a two-unit character meets a single unit left, the length
        // falls short and the array is corrupt.
        size_t length = 0;
        while (end < text.size() && length + Utf16Units(text[end]) <= header[i]) length += Utf16Units(text[end++]);
        if (length != header[i]) return Corrupt<std::vector<std::string>>(key);
        items.emplace_back(text.substr(start, end - start));
    }
    return items;
}

// A single vector, rotation or colour is an array of floats.

template <class T> bool SetAsFloats(Key key, T value) {
    std::vector<float> floats;
    for (float* word : Words(value)) floats.push_back(*word);
    return SetFloatArray(key, floats);
}

// A missing key gives `ifMissing`; an array that is too short, or that failed to unpack and came
// back empty, gives `ifShort`. Surplus floats are ignored, so a stored Vec3 can be read as a Vec2
// of its x and y.
template <class T> T GetAsFloats(Key key, T ifMissing, T ifShort) {
    if (!Prefs::HasKey(key)) return ifMissing;
    const std::vector<float> floats = GetFloatArray(key);
    T value;
    const auto words = Words(value);
    if (floats.size() < words.size()) return ifShort;
    for (size_t i = 0; i < words.size(); ++i) *words[i] = floats[i];
    return value;
}

}  // namespace

void SetString(Key key, std::string_view value) { Prefs::SetString(key, value); }
std::string GetString(Key key, std::string_view defaultValue) { return Prefs::GetString(key, defaultValue); }
void SetInt(Key key, int value) { Prefs::SetInt(key, value); }
int GetInt(Key key, int defaultValue) {
    // A file that was edited, or written by another program, may give a whole number as 39.0 or 3.9e1.
    const auto found = Prefs::All().find(key);
    if (found == Prefs::All().end()) return defaultValue;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    const float* number = std::get_if<float>(&found->second);
    // Compared as doubles because a float cannot hold the largest int: 2147483648 would pass as
    // equal to it and overflow the cast. NaN fails the first comparison, and 39.5 also gives the
    // default.
    if (number && std::trunc(*number) == *number && double(*number) >= std::numeric_limits<int>::min() &&
        double(*number) <= std::numeric_limits<int>::max())
        return int(*number);
    return defaultValue;
}
// The default is clamped as well, so the result is within 0 and MaxCount in every case.
int GetCount(Key key, int defaultValue) { return std::clamp(GetInt(key, defaultValue), 0, MaxCount); }
void SetFloat(Key key, float value) { Prefs::SetFloat(key, value); }
float GetFloat(Key key, float defaultValue) { return Prefs::GetFloat(key, defaultValue); }

bool SetBool(Key key, bool value) {
    SetInt(key, value ? 1 : 0);
    return true;
}

// Only 1 is true: a stored 2 reads as false even when the default is true.
bool GetBool(Key key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void SetLong(Key key, int64_t value) {
    // The cast keeps the low 32 bits, so 3,000,000,000 is stored as -1294967296 with a high half
    // of 0.
    SetInt(LowBitsKey(key), int(value));
    SetInt(HighBitsKey(key), int(value >> 32));
}

int64_t GetLong(Key key, int64_t defaultValue) {
    // Taken as unsigned, or the sign of the low half would fill the high half with ones and
    // 3,000,000,000 would come back negative. Each half falls back on its own half of the default.
    const auto low = uint32_t(GetInt(LowBitsKey(key), int(defaultValue)));
    const int64_t high = GetInt(HighBitsKey(key), int(defaultValue >> 32));
    return high << 32 | low;
}

void SetDouble(Key key, double value) {
    // Infinity would read back as the default, and so would the largest doubles, which round up past the largest there is.
    const std::string text = DoubleText(value);
    if (ParseNumber(text))
        SetString(key, text);
    else
        Log::Error("Cannot store {} under {}", value, key);
}

double GetDouble(Key key, double defaultReturn) {
    // The default takes the same way through text, so it is rounded to fifteen digits like a
    // stored value.
    std::string text = Prefs::HasKey(key) ? GetString(key) : DoubleText(defaultReturn);
    // A save may come from a locale that writes a comma for the point.
    std::ranges::replace(text, ',', '.');
    const std::optional<double> value = ParseNumber(text);
    return value ? *value : Corrupt(key, defaultReturn);
}

int64_t ToFileTime(DateTime time) {
    // Times before 1601 become 0.
    return std::clamp<int64_t>(time.time_since_epoch().count() + FileTimeOf1970, 0, LastFileTime);
}

DateTime FromFileTime(int64_t fileTime) {
    // Clamped before the subtraction, which could otherwise overflow for a very low stored number.
    return DateTime(TimeSpan(std::clamp<int64_t>(fileTime, 0, LastFileTime) - FileTimeOf1970));
}

DateTime OneYearAgo() {
    using namespace std::chrono;
    const DateTime now = WallClock::UtcNow();
    const sys_days today = floor<days>(now);
    year_month_day date = year_month_day(today) - years(1);
    // 29 February has no match a year earlier and becomes 28 February; the time of day is added
    // back below.
    if (!date.ok()) date = date.year() / date.month() / last;
    return sys_days(date) + (now - today);
}

void SetTimestamp(Key key, DateTime time) { SetString(key, std::to_string(ToFileTime(time))); }

DateTime GetTimestamp(Key key) {
    if (!Prefs::HasKey(key)) return OneYearAgo();
    const std::string text = GetString(key);
    int64_t fileTime = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
    // The parser stops quietly at the first character that is no digit, so "12abc" would pass as
    // 12 without the test that all the text was used.
    const bool isValid = error == std::errc() && stop == text.data() + text.size() && fileTime >= 0 && fileTime <= LastFileTime;
    return isValid ? FromFileTime(fileTime) : Corrupt(key, OneYearAgo());
}

DateTime GetStartFileTime(Key key, int64_t defaultValue) {
    const DateTime start = FromFileTime(GetLong(key, defaultValue)), now = WallClock::UtcNow();
    // A start in the future, as after the clock was set back, is replaced by now and stored, so
    // the time since the start is not negative and later calls count from the same moment.
    if (start <= now) return start;
    SetLong(key, ToFileTime(now));
    return now;
}

// Does the same for a start written by SetTimestamp. The two forms do not mix: that one is text
// under the key itself, the other a long under two keys. A missing key gives a year ago and stores
// nothing.
DateTime GetStartTimestamp(Key key) {
    const DateTime start = GetTimestamp(key), now = WallClock::UtcNow();
    if (start <= now) return start;
    SetTimestamp(key, now);
    return now;
}

bool SetVector2(Key key, Vec2 vector) { return SetAsFloats(key, vector); }
Vec2 GetVector2(Key key, Vec2 defaultValue) { return GetAsFloats(key, defaultValue, Vec2()); }
bool SetVector3(Key key, Vec3 vector) { return SetAsFloats(key, vector); }
Vec3 GetVector3(Key key, Vec3 defaultValue) { return GetAsFloats(key, defaultValue, vec::Zero); }
bool SetQuaternion(Key key, Quat rotation) { return SetAsFloats(key, rotation); }
Quat GetQuaternion(Key key, Quat defaultValue) { return GetAsFloats(key, defaultValue, NoRotation); }
bool SetColor(Key key, Color color) { return SetAsFloats(key, color); }
Color GetColor(Key key, Color defaultValue) { return GetAsFloats(key, defaultValue, Color::Clear); }

template <class T> bool ArraySetter<T>::operator()(Key key, const std::vector<T>& items) const {
    // Packed in full before the store is touched, so a refused array leaves the old one in place.
    const std::optional<std::string> text = Pack(key, items);
    if (text) SetString(key, *text);
    return text.has_value();
}

template <class T> std::vector<T> ArrayGetter<T>::operator()(Key key) const {
    return Prefs::HasKey(key) ? Unpack<T>(key, GetString(key)) : std::vector<T>();
}

template <class T> std::vector<T> ArrayGetter<T>::operator()(Key key, const T& defaultValue, int defaultSize) const {
    // A negative size is raised to 0, since as a size_t it would be enormous.
    return Prefs::HasKey(key) ? (*this)(key) : std::vector<T>(size_t(std::max(defaultSize, 0)), defaultValue);
}

template <class T> std::vector<T> ArrayGetter<T>::operator()(Key key, const std::vector<T>& defaultArray) const {
    if (Prefs::HasKey(key)) return (*this)(key);
    // This overload also stores the default when the key is missing, so the next read finds it.
    // The caller gets the default even if packing refuses it.
    ArraySetter<T>()(key, defaultArray);
    return defaultArray;
}

// The templates are defined here and not in a header, so each item type must be instantiated here
// for other files to link; a new type needs its own pair of lines.
template struct ArraySetter<int>;
template struct ArrayGetter<int>;
template struct ArraySetter<float>;
template struct ArrayGetter<float>;
template struct ArraySetter<bool>;
template struct ArrayGetter<bool>;
template struct ArraySetter<std::string>;
template struct ArrayGetter<std::string>;
template struct ArraySetter<Vec2>;
template struct ArrayGetter<Vec2>;
template struct ArraySetter<Vec3>;
template struct ArrayGetter<Vec3>;
template struct ArraySetter<Quat>;
template struct ArrayGetter<Quat>;
template struct ArraySetter<Color>;
template struct ArrayGetter<Color>;

void ShowArrayType(Key key) {
    const std::string text = GetString(key);
    // Only the part before the bar is Base64 in a string array. Other arrays have no bar, and then
    // the whole text is decoded.
    const Bytes bytes = base64::Decode(text.substr(0, text.find('|'))).value_or(Bytes());
    if (!bytes.empty() && bytes[0] < TypeNames.size()) Log::Info("{} is a {} array", key, TypeNames[bytes[0]]);
}

}  // namespace TKPlayerPrefs
