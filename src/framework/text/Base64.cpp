/*
 * Turns bytes into Base64 text and back by shifting them through a 32-bit word and taking off
 * groups of 6 or 8 bits as they fill up.
 */
#include "framework/text/Base64.h"

namespace base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(const std::vector<uint8_t>& bytes) {
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += Alphabet[bits >> (bitCount - 6) & 63];
    }
    // Pads the last bits with zeros on the right: the byte 255 gives / for its first six bits,
    // then the remaining 11 becomes 110000, or w, so the text is /w==.
    if (bitCount > 0) text += Alphabet[bits << (6 - bitCount) & 63];
    return text.append((4 - text.size() % 4) % 4, '=');
}

std::optional<std::vector<uint8_t>> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third = stays and fails the lookup below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (char letter : text) {
        const size_t value = Alphabet.find(letter);
        if (value == Alphabet.npos) return std::nullopt;
        bits = bits << 6 | uint32_t(value);
        bitCount += 6;
        if (bitCount >= 8) bytes.push_back(uint8_t(bits >> (bitCount -= 8)));
    }
    return bytes;
}

}  // namespace base64
