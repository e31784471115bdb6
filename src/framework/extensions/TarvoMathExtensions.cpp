/*
 * Small helpers for numbers: ordinal endings, range tests, whole powers, complements, repeating
 * indexes and timer texts. They keep no state, and the float and double variants of a calculation
 * share one template.
 */
#include "framework/extensions/TarvoMathExtensions.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "platform/core/Culture.h"

namespace TarvoMathExtensions {
namespace {

// Multiplies `power` times, so a power of 0 or less gives 1.
template <class T> T Power(T value, int power) {
    T result = 1;
    for (int i = 0; i < power; ++i) result *= value;
    return result;
}

template <class T> T CheckedComplement(T value) {
    if (value < 0 || value > 1) throw std::out_of_range("Expects value between in range 0 to 1.");
    return 1 - value;
}

}  // namespace

std::string GetOrderText(int index, bool withNumber) {
    constexpr const char* Lower[] = {"th", "st", "nd", "rd"};
    constexpr const char* Upper[] = {"TH", "ST", "ND", "RD"};
    const int lastDigit = index % 10;
    // The last digit picks the ending, except in the teens, which take "th": 22 gives "22nd", but
    // 112 gives "112th". A negative index has a negative remainder and also takes "th".
    const int suffix = InRange(lastDigit, 1, 3) && !InRange(index % 100, 11, 19) ? lastDigit : 0;
    return withNumber ? std::to_string(index) + Lower[suffix] : Upper[suffix];
}

bool Between(int x, int min, int max, bool inclusive) { return inclusive ? x >= min && x <= max : x > min && x < max; }

bool Between(float x, float min, float max, bool inclusive) {
    // The bounds may come in either order here, unlike in the int overload: 5 between 10 and 1 is
    // true for floats and false for ints.
    if (min > max) std::swap(min, max);
    return inclusive ? x >= min && x <= max : x > min && x < max;
}

bool Approximately(float x, float number) { return std::abs(x - number) < std::numeric_limits<float>::denorm_min(); }

float Pow(float value, int power) { return Power(value, power); }
double Pow(double value, int power) { return Power(value, power); }
// Unsigned arithmetic wraps on overflow, where signed overflow would be undefined. Pow(10, 10)
// gives 1410065408.
int Pow(int value, int power) { return int(Power(unsigned(value), power)); }

Vec2 DegreeToDirection(float degrees) { return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)}; }

float Complement(float value) { return CheckedComplement(value); }
double Complement(double value) { return CheckedComplement(value); }

int CalculateLimitedIndex(int value, int arraySize, int repeatCount) {
    // Each index is held for `repeatCount` values, and then the array starts over: with an
    // `arraySize` of 3 and a `repeatCount` of 2, values 0 to 6 give 0, 0, 1, 1, 2, 2, 0. Neither
    // may be 0, as the remainder would divide by zero.
    return FloorToInt(float(value % (arraySize * repeatCount)) / float(repeatCount));
}

int CalculateRepeatIndex(int index, int arraySize, int repeatCount) {
    // Past the end only the last `repeatCount` places are used: with an `arraySize` of 5 and a
    // `repeatCount` of 2, indexes 5, 6 and 7 give 3, 4 and 3.
    return index < arraySize ? index : arraySize - repeatCount + (index + 1) % repeatCount;
}

// Minutes do not roll over into hours: 3725 seconds give "62:05".
std::string ToTimerText(int seconds) { return fmt::format("{:02}:{:02}", FloorToInt(seconds / 60.0), seconds % 60); }

std::string ToTimerText(float seconds) { return ToTimerText(FloorToInt(seconds)); }

std::string ToStringSingleDigit(float value) { return FormatNumber(value, "0.#"); }

}  // namespace TarvoMathExtensions
