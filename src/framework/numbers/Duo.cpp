/*
 * Handles powers of two through their exponents: sums, names, random picks and storage as text. A
 * sum turns a Duo into one exponent with ToInt and splits the result with ToDuo, which keeps the
 * value within 0 to 9 and carries the rest into the base. Comparison and naming rely on that
 * split. The Save functions write the pair with ConvertToSaveAsString and read it with
 * ConvertToDuo, so those two must agree on the format.
 */
#include "framework/numbers/Duo.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/device/Prefs.h"

using namespace DuoExtensions;

namespace {

constexpr int LastNumber = int(Duo::Numbers::N512);
constexpr int LastBase = int(Duo::NumberBases::zz);

int InTable(int index, int last) {
    if (index < 0 || index > last) throw std::out_of_range(fmt::format("{} is outside the range of a Duo", index));
    return index;
}

// The whole text has to be one number from 0 to `last`. Parsing stops at the first character that
// does not fit, so the check of `end` refuses "5x"; empty text comes back as an error.
std::optional<int> ParseUpTo(std::string_view text, int last) {
    int number = 0;
    auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < 0 || number > last) return std::nullopt;
    return number;
}

}  // namespace

std::string Duo::NumberToString(int intNumber) { return std::to_string(1 << InTable(intNumber, LastNumber)); }

std::string Duo::NumberBaseToString(int intNumber) {
    constexpr const char* shortNames[] = {"", "k", "m", "b", "t", "q"};
    // Six bases come before `aa`: base 6 gives pair 0 and "aa", 32 gives pair 26 and "ba", 681
    // gives pair 675 and "zz". A negative pair means a short name.
    int pair = InTable(intNumber, LastBase) - int(NumberBases::aa);
    if (pair < 0) return shortNames[intNumber];
    return {char('a' + pair / 26), char('a' + pair % 26)};
}

std::string Duo::ToString() const {
    if (*this == Zero) return "0";
    // Exponents 10 to 12 are written in full, as 1024, 2048 and 4096. From 13 on the short form
    // takes over: {3, 1} is "8k".
    if (*this >= N1024 && *this <= N4096) return std::to_string(1 << ToInt(*this));
    return NumberToString(value) + NumberBaseToString(baseValue);
}

// The base decides first, which matches the order of the exponents as long as `value` stays within
// 0 to 9.
std::strong_ordering Duo::operator<=>(const Duo& other) const {
    return baseValue != other.baseValue ? baseValue <=> other.baseValue : value <=> other.value;
}

// {9, 0} + 1 is exponent 10 and comes back as {0, 1}.
Duo Duo::operator+(int doublings) const { return ToDuo(ToInt(*this) + doublings); }

// Adding exponents multiplies the numbers: 8 and 4 have exponents 3 and 2, and the sum 5 stands
// for 32.
Duo Duo::operator+(Duo other) const { return *this + ToInt(other); }

std::optional<Duo> Duo::operator-(int halvings) const {
    if (ToInt(*this) < halvings) return std::nullopt;
    return *this + -halvings;
}

std::optional<Duo> Duo::operator-(Duo other) const { return *this < other ? std::nullopt : *this - ToInt(other); }

Duo Duo::Random(Duo min, int range) { return min + Random::Range(0, range); }

Duo Duo::Random(Duo min, Duo max) { return Random(min, ToInt(max) - ToInt(min)); }

Duo Duo::WeightedRandom(Duo min, int range, float weightedAmount) {
    return weightedAmount > Random::Value() ? min + range : Random(min, range - 1);
}

void Duo::Save::SetDuo(std::string_view key, Duo value) { Prefs::SetString(key, ConvertToSaveAsString(value)); }

std::optional<Duo> Duo::Save::GetDuo(std::string_view key) { return ConvertToDuo(Prefs::GetString(key)); }

std::optional<Duo> Duo::Save::GetDuo(std::string_view key, Duo defaultValue) {
    // The default covers a missing key only; stored text that does not parse still reads as empty.
    if (Prefs::HasKey(key)) return GetDuo(key);
    SetDuo(key, defaultValue);
    return defaultValue;
}

bool Duo::Save::SetDuoArray(std::string_view key, const std::vector<Duo>& duoArray) {
    std::vector<std::string> pieces;
    for (Duo duo : duoArray) pieces.push_back(ConvertToSaveAsString(duo));
    // Stored as empty text, an empty array would read back as one empty element.
    if (pieces.empty())
        Prefs::DeleteKey(key);
    else
        Prefs::SetString(key, fmt::to_string(fmt::join(pieces, "|")));
    return true;
}

Duo::Save::Array Duo::Save::GetDuoArray(std::string_view key) {
    Array array;
    if (!Prefs::HasKey(key)) return array;
    // The added separator closes the last piece too: "3,0|5,1|" gives two. A piece that does not
    // parse stays as an empty element, so the others keep their index.
    const std::string text = Prefs::GetString(key) + "|";
    for (size_t start = 0, end; (end = text.find('|', start)) != std::string::npos; start = end + 1)
        array.push_back(ConvertToDuo(text.substr(start, end - start)));
    return array;
}

// Nothing is stored here when the key is missing.
Duo::Save::Array Duo::Save::GetDuoArray(std::string_view key, Duo defaultValue, int defaultSize) {
    return Prefs::HasKey(key) ? GetDuoArray(key) : Array(size_t(defaultSize), defaultValue);
}

Duo::Save::Array Duo::Save::GetDuoArray(std::string_view key, const std::vector<Duo>& defaultArray) {
    if (Prefs::HasKey(key)) return GetDuoArray(key);
    SetDuoArray(key, defaultArray);
    return {defaultArray.begin(), defaultArray.end()};
}

namespace DuoExtensions {

Duo ToDuo(int intNumber) {
    if (intNumber < 0) throw std::out_of_range("A Duo has no negative exponent");
    return {intNumber % 10, intNumber / 10};
}

std::string ConvertToSaveAsString(Duo duo) { return fmt::format("{},{}", duo.value, duo.baseValue); }

std::optional<Duo> ConvertToDuo(std::string_view str) {
    // A second comma ends up in the base's text and makes the parse fail.
    size_t comma = str.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // A base past the names still counts and compares, so that whatever was stored reads back.
    std::optional<int> value = ParseUpTo(str.substr(0, comma), LastNumber),
                       base = ParseUpTo(str.substr(comma + 1), std::numeric_limits<int>::max());
    if (!value || !base) return std::nullopt;
    return Duo{*value, *base};
}

// A failed parse also empties `duo`, so an earlier value does not survive.
bool TryConvertDuo(std::string_view str, std::optional<Duo>& duo) { return (duo = ConvertToDuo(str)).has_value(); }

}  // namespace DuoExtensions
