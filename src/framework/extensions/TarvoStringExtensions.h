#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Short forms of large numbers, and other small jobs on text.
namespace TarvoStringExtensions {

/// Entry i stands for 1000 to the power i + 1: "k", "m", "b", "t", "q", then "aa" to "zz".
extern const std::vector<std::string> CURRENCY_ABBREVATIONS;

/// "999", "25k", "1.50k".
std::string AbbrivateNum(int number);
std::string AbbrivateNum(float number);
/// Four characters and a suffix: "1.50k", "15.3k", "123k".
std::string AbbrivateNum(uint64_t number);
std::string AbbrivateNum(double number);

/// The code itself when no region uses it.
std::string ToCurrencySymbol(std::string_view isoCode);

/// Without the white space at either end.
inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}
/// Every piece between separators, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace TarvoStringExtensions

using TarvoStringExtensions::AbbrivateNum;
