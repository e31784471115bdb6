#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The player's key-value store, kept as prefs.json in the data folder. A change is visible at once, and reaches the
/// disk within a second, together with all else that was changed by the end of the same frame.
/// A key that is missing or holds another type reads as the default.
namespace Prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetInt(std::string_view key, int value);
/// A value that is not finite is refused, with an error.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has the store written at the end of this frame, without the usual delay.
void Save();

const Values& All();
void Replace(Values values);

}  // namespace Prefs
