#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How a language and region write numbers. The default is the invariant culture.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    /// From a locale name such as "de_DE".
    static Culture Named(const std::string& locale);
    /// The one that the user's environment asks for.
    static Culture OfSystem();

    /// Invariant until it is set, so that tests and replays read the same everywhere.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

/// Formats a number, rounding halves away from zero. The pattern is "N" or "F" with a count of decimals ("N0" groups
/// thousands, "F1" does not), or a picture of "0" (a digit that always shows) and "#" (one that shows if it matters),
/// with "." for the point and "," for grouping: "0.#", "0.00", "00", "#" (which shows nothing for zero), "#,##0".
std::string FormatNumber(double value, std::string_view pattern, const Culture& culture = Culture::Current());
/// A float counts for its first seven digits only, so that 0.35f shows as 0.4 under "0.#".
std::string FormatNumber(float value, std::string_view pattern, const Culture& culture = Culture::Current());
inline std::string FormatNumber(int value, std::string_view pattern) { return FormatNumber(double(value), pattern); }
/// With as many decimals as it needs, up to seven significant digits.
std::string FormatNumber(float value);

/// Reads a whole text as a finite number with "." for its point, whatever the culture.
std::optional<double> ParseNumber(std::string_view text);

/// The symbol that some region uses for an ISO 4217 currency code, in either case.
std::optional<std::string> CurrencySymbol(std::string_view isoCode);
