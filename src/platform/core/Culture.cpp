/*
 * Formats numbers by a pattern and a culture's separators, parses them back from a culture-free
 * form, and looks up currency symbols through ICU. Formatting reads the pattern into digit counts,
 * rounds the value as a string of decimal digits, then cuts that string into whole part and
 * decimals and adds sign and separators. One current culture is shared by the whole program and is
 * replaced through its setter.
 */
#include "platform/core/Culture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Static.h"

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

Static<Culture> currentCulture;

// "#,##0.0#" reads as one whole digit at least, one to two decimals, grouped.
struct NumberPattern {
    size_t minWholeDigits = 0;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

NumberPattern ReadPattern(std::string_view text) {
    if (text.starts_with('N') || text.starts_with('F')) {
        // A bare "N" or "F" has no number after it and gets two decimals.
        const size_t decimals = size_t(ParseNumber(text.substr(1)).value_or(2));
        return {1, decimals, decimals, text[0] == 'N'};
    }
    const std::string_view whole = text.substr(0, text.find('.'));
    // Without a point `whole` is the entire text, and the `min` keeps the start within it, since
    // `substr` throws beyond the end.
    const std::string_view decimals = text.substr(std::min(whole.size() + 1, text.size()));
    return {size_t(std::ranges::count(whole, '0')), size_t(std::ranges::count(decimals, '0')), decimals.size(),
            whole.find(',') != whole.npos};
}

/// The digits of `magnitude` times ten to the `decimals`, rounded half up. The rounding is done on the decimal digits,
/// since in binary most halves lie just below or above.
std::string ScaledDigits(double magnitude, int significantDigits, size_t decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    const size_t exponentAt = scientific.find('e');
    // How many digits stay after scaling. For 1234.565 with two decimals the exponent is 3, so 3 +
    // 1 + 2 = 6 stay, and the next digit, 5, rounds them up to "123457".
    const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + int(decimals);
    // Here the scaled value is below 0.1 and rounds to nothing. At exactly 0 the first digit still
    // decides: 0.005 with two decimals becomes "1".
    if (kept < 0) return "";

    // The leading zero takes a carry out of the first digit.
    std::string digits = '0' + scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // Room for the leading zero, the kept digits and the one that decides the rounding. Zeros fill
    // up what lies beyond the significant digits.
    digits.resize(size_t(kept) + 2, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : char(*digit + 1);
    }
    // Zero comes out as an empty string, on which the caller relies for the sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Format(double value, int significantDigits, const NumberPattern& pattern, const Culture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    std::string digits = ScaledDigits(std::abs(value), significantDigits, pattern.maxDecimals);
    // A negative value that rounds to zero loses its sign, so -0.001 with two decimals is not
    // shown as "-0.00".
    const bool negative = value < 0 && !digits.empty();
    const size_t leastDigits = pattern.minWholeDigits + pattern.maxDecimals;
    // Also ensures that there are at least `maxDecimals` digits, without which the subtraction
    // below would wrap round. With "0.00", 0.05 arrives as "5" and becomes "005", then "0" and
    // "05".
    if (digits.size() < leastDigits) digits.insert(0, leastDigits - digits.size(), '0');

    std::string whole = digits.substr(0, digits.size() - pattern.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > pattern.minDecimals && decimals.back() == '0') decimals.pop_back();
    if (pattern.grouped) {
        // From the right, so that an insertion does not shift the places still to come: "1234567"
        // is split at 4, then at 1.
        for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(size_t(at), culture.groupSeparator);
    }
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : culture.decimalSeparator + decimals);
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    std::string text;
    return symbols.getSymbol(which).toUTF8String(text);
}

Culture CultureOf(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The game's digits are always Latin, so it needs the separators that go with those.
    locale.setKeywordValue("numbers", "latn", status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    // One check covers both calls, as ICU functions do nothing when handed a failed status. A
    // failure yields the default culture.
    if (U_FAILURE(status)) return {};

    Culture culture{Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol),
                    Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)};
    // Few fonts have the no-break spaces.
    if (culture.groupSeparator == "\u00A0" || culture.groupSeparator == "\u202F") culture.groupSeparator = " ";
    return culture;
}

}  // namespace

Culture Culture::Named(const std::string& locale) { return CultureOf(icu::Locale(locale.c_str())); }

Culture Culture::OfSystem() { return CultureOf(icu::Locale::getDefault()); }

const Culture& Culture::Current() { return *currentCulture; }

void Culture::SetCurrent(Culture culture) { currentCulture = std::move(culture); }

std::string FormatNumber(double value, std::string_view pattern, const Culture& culture) {
    return Format(value, DoubleDigits, ReadPattern(pattern), culture);
}

std::string FormatNumber(float value, std::string_view pattern, const Culture& culture) {
    // Seven digits hide the noise of widening to double: 0.1f is 0.10000000149 there, yet prints
    // as 0.1.
    return Format(value, FloatDigits, ReadPattern(pattern), culture);
}

std::string FormatNumber(float value) { return FormatNumber(value, "0.##########"); }

std::optional<double> ParseNumber(std::string_view text) {
    // `from_chars` takes no plus sign, so one is dropped here, but "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses trailing characters, and also "inf" and "nan", which `from_chars` reads without an
    // error.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> CurrencySymbol(std::string_view isoCode) {
    std::string wanted(isoCode);
    for (char& letter : wanted) letter = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;

    int count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int i = 0; i < count; ++i) {
        // A locale without a country names no currency of its own. The first one whose currency
        // matches decides how the symbol is written.
        if (!*locales[i].getCountry()) continue;
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols(locales[i], status);
        if (U_SUCCESS(status) && Symbol(symbols, icu::DecimalFormatSymbols::kIntlCurrencySymbol) == wanted)
            return Symbol(symbols, icu::DecimalFormatSymbols::kCurrencySymbol);
    }
    return std::nullopt;
}
