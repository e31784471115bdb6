/*
 * Shortens large numbers by dividing them by a power of a thousand and adding its suffix from one
 * table. The float and uint64_t forms pass their number on to the int or double form, and those
 * two build the text. Currency symbols and splitting stand apart from this.
 */
#include "framework/extensions/TarvoStringExtensions.h"

#include <cmath>
#include <limits>

#include "platform/core/Culture.h"

namespace TarvoStringExtensions {
namespace {

constexpr int Thousand = 1000;

/// A number of at least a thousand, as a count of its largest power of a thousand.
template <class T> struct Abbreviation {
    // Grows in step with `suffix`, so that it equals 1000 to the power suffix + 1. For 1500000 the
    // loop runs once and leaves a unit of 1000000 and suffix 1, "m".
    T unit = Thousand;
    size_t suffix = 0;

    explicit Abbreviation(T number) {
        // Dividing finds the power exactly, where a logarithm can fall just short of it.
        for (; number / unit >= Thousand; ++suffix) unit *= Thousand;
    }
    const std::string& Suffix() const { return CURRENCY_ABBREVATIONS.at(suffix); }
};

}  // namespace

const std::vector<std::string> CURRENCY_ABBREVATIONS = [] {
    std::vector<std::string> suffixes = {"k", "m", "b", "t", "q"};
    for (char first = 'a'; first <= 'z'; ++first)
        for (char second = 'a'; second <= 'z'; ++second) suffixes.push_back({first, second});
    return suffixes;
}();

std::string AbbrivateNum(int number) {
    // Negative numbers of any size also leave here, written out in full.
    if (number < Thousand) return std::to_string(number);
    const Abbreviation scale{float(number)};
    const int unit = int(scale.unit);
    return (number % unit == 0 ? std::to_string(number / unit) : FormatNumber(float(number) / scale.unit, "0.00")) +
           scale.Suffix();
}

std::string AbbrivateNum(float number) {
    // As a float the int limit rounds up to 2147483648, so the test has to be strict for the cast
    // to fit. NaN fails it and goes to the double form.
    const bool fitsInt = std::abs(number) < float(std::numeric_limits<int>::max());
    return fitsInt ? AbbrivateNum(int(std::floor(number))) : AbbrivateNum(double(number));
}

std::string AbbrivateNum(uint64_t number) { return AbbrivateNum(double(number)); }

std::string AbbrivateNum(double number) {
    if (number < Thousand || !std::isfinite(number)) return FormatNumber(number, "N0");
    const Abbreviation scale(number);
    // Formatted with a default Culture and cut to four characters: 15.34 gives "15.3", and 123.45
    // gives "123.", whose point is then dropped. The player's own separator goes in after the cut,
    // so its length cannot upset the count.
    std::string digits = FormatNumber(number / scale.unit, "0.00", Culture()).substr(0, 4);
    if (digits.ends_with('.')) digits.pop_back();
    if (const size_t point = digits.find('.'); point != digits.npos)
        digits.replace(point, 1, Culture::Current().decimalSeparator);
    return digits + scale.Suffix();
}

std::string ToCurrencySymbol(std::string_view isoCode) { return CurrencySymbol(isoCode).value_or(std::string(isoCode)); }

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one empty piece, so empty text yields one piece, and "a,,b" yields "a", "" and
    // "b".
    std::vector<std::string> pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

}  // namespace TarvoStringExtensions
