#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The standard alphabet, with padding and without line breaks.
namespace base64 {

std::string Encode(const std::vector<uint8_t>& bytes);
/// Nothing for a text that is not Base64.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace base64
