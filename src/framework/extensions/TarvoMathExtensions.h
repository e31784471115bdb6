#pragma once

#include <string>

#include "platform/core/Math.h"

/// Range tests, mappings and small number texts.
namespace TarvoMathExtensions {

/// "21st", or "ST" without the number.
std::string GetOrderText(int index, bool withNumber);

bool Between(int x, int min, int max, bool inclusive = false);
/// Unlike the int form, it takes its bounds in either order.
bool Between(float x, float min, float max, bool inclusive = false);
inline bool InRange(int value, int min, int max) { return Between(value, min, max, true); }
bool Approximately(float x, float number);
inline bool IsEqual(float x, float number, float tolerance = 0.01f) { return x >= number - tolerance && x <= number + tolerance; }

/// 1 for a power of 0 or less. The int form wraps on overflow.
float Pow(float value, int power);
double Pow(double value, int power);
int Pow(int value, int power);

inline double Lerp(float t, double start, double end) { return start + (end - start) * Clamp01(t); }
Vec2 DegreeToDirection(float degrees);
template <class T> T Inverse(T value) { return -value; }
/// Throws outside 0..1.
float Complement(float value);
double Complement(double value);

// These three do not clamp.
inline float Normalize(float value, float min, float max) { return (value - min) / (max - min); }
inline float Percentage(float current, float min, float max) { return Normalize(current, min, max) * 100; }
inline float Map(float value, float min, float max, float targetMin, float targetMax) {
    return (value - min) * ((targetMax - targetMin) / (max - min)) + targetMin;
}

/// Goes round the indices, using each `repeatCount` times in a row.
int CalculateLimitedIndex(int value, int arraySize, int repeatCount);
/// Past the end of the array, goes round its last `repeatCount` indices.
int CalculateRepeatIndex(int index, int arraySize, int repeatCount);

/// "02:05".
std::string ToTimerText(int seconds);
std::string ToTimerText(float seconds);
/// At most one decimal: "2", "2.5".
std::string ToStringSingleDigit(float value);

}  // namespace TarvoMathExtensions

using TarvoMathExtensions::Between;
using TarvoMathExtensions::IsEqual;
using TarvoMathExtensions::Pow;
using TarvoMathExtensions::ToStringSingleDigit;
