/*
 * Stores values as lines of text and keeps that text in files under the application's data folder.
 * The same transfer calls serve both directions: a writer appends to the text, while a reader
 * consumes it from `position`. Fields must therefore be read in the order in which they were
 * written.
 */
#include "framework/data/TarvoDataTools.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/Assets.h"
#include "platform/device/Files.h"
#include "platform/scene/Application.h"

namespace Tarvo::Data {
namespace {

[[noreturn]] void ThrowDamaged() { throw DataFileError("The data file is damaged"); }

}  // namespace

// A number is its digits and a line end; a text is its length, its bytes and a line end.

template <class Number> void Archive::TransferNumber(Number& value) {
    if (!reading) {
        text += fmt::format("{}\n", value);
        return;
    }
    auto [end, error] = std::from_chars(text.data() + position, text.data() + text.size(), value);
    // A string's data ends in a null character, so `*end` may be read even when the digits run to
    // the end of the text. A number cut off before its line end then counts as damage.
    if (error != std::errc() || *end != '\n') ThrowDamaged();
    position = size_t(end - text.data()) + 1;
}

void Archive::Transfer(double& value) { TransferNumber(value); }

void Archive::Transfer(long long& value) { TransferNumber(value); }

size_t Archive::TransferCount(size_t count) {
    TransferNumber(count);
    // Checked before the caller resizes a vector or takes a substring, so a damaged count cannot
    // ask for a huge allocation.
    if (reading && count > text.size() - position) ThrowDamaged();
    return count;
}

void Archive::Transfer(std::string& value) {
    size_t length = TransferCount(value.size());
    if (!reading) {
        text += value + "\n";
        return;
    }
    // "abc" is stored as "3", a line end, "abc" and a line end. The length decides where the text
    // stops, so it may hold line ends itself. `TransferCount` keeps this index at or below the
    // text's size, where a string still gives a null character.
    if (text[position + length] != '\n') ThrowDamaged();
    value = text.substr(position, length);
    position += length + 1;
}

std::filesystem::path TarvoDataTools::PathOf(std::string_view fileName) {
    const std::filesystem::path& folder = Application::Current().Options().dataDir;
    if (folder.empty()) throw std::logic_error("The application has no data folder");
    return fmt::format("{}{}{}.tvo", folder.string(), folderName, fileName);
}

bool TarvoDataTools::IsFileExists(std::string_view fileName) { return std::filesystem::exists(PathOf(fileName)); }

void TarvoDataTools::Delete(std::string_view fileName) { std::filesystem::remove(PathOf(fileName)); }

std::string TarvoDataTools::Read(std::string_view fileName) { return Assets::ReadFile(PathOf(fileName)); }

void TarvoDataTools::Write(std::string_view fileName, std::string_view text) {
    for (const MovedAside& moved : WriteFileAtomically(PathOf(fileName), text).setAside) LogMovedAside(moved);
}

}  // namespace Tarvo::Data
