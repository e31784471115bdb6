#pragma once

#include <fmt/core.h>

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"

template <class... Args> class Event;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

/// The engine's log. A text given alone is written as it stands; with arguments it is a format.
namespace Log {

void Write(LogLevel level, std::string_view text);

inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

template <class A, class... More> void Info(fmt::format_string<A, More...> format, A&& a, More&&... more) {
    Info(fmt::vformat(format, fmt::make_format_args(a, more...)));
}
template <class A, class... More> void Warning(fmt::format_string<A, More...> format, A&& a, More&&... more) {
    Warning(fmt::vformat(format, fmt::make_format_args(a, more...)));
}
template <class A, class... More> void Error(fmt::format_string<A, More...> format, A&& a, More&&... more) {
    Error(fmt::vformat(format, fmt::make_format_args(a, more...)));
}

/// The most recent entries of this application, oldest first.
const std::deque<LogEntry>& History();
void ClearHistory();
Event<const LogEntry&>& OnEntry();
/// Entries below this level are kept off standard error.
void SetEchoLevel(LogLevel level);

}  // namespace Log

/// Runs a callback so that an exception from it is logged as an error and goes no further. An `AssetError` goes on, and
/// stops the program with its one message: a bad asset stops the start wherever it is found.
template <class F> void Guarded(std::string_view what, F&& callback) {
    try {
        callback();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", what, error.what());
    }
}
