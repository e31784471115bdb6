/*
 * Keeps a bounded history of log entries, echoes them to standard error and tells listeners.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Event.h"
#include "platform/core/Static.h"

namespace {

constexpr size_t HistoryLength = 500;

Static<std::deque<LogEntry>> history;
Event<const LogEntry&> onEntry;
LogLevel echoLevel = LogLevel::Info;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    constexpr const char* labels[] = {"info", "warning", "error"};
    LogEntry entry{level, std::string(text)};
    // The level limits the echo alone; history and listeners get each entry.
    if (level >= echoLevel) std::fprintf(stderr, "[%s] %s\n", labels[int(level)], entry.text.c_str());
    if (history->size() == HistoryLength) history->pop_front();
    history->push_back(entry);
    // Raised last, so listeners find the entry in the history. They get the local copy, which
    // stays valid if one clears the history.
    onEntry.Raise(entry);
}

const std::deque<LogEntry>& Log::History() { return *history; }

void Log::ClearHistory() { history->clear(); }

Event<const LogEntry&>& Log::OnEntry() { return onEntry; }

void Log::SetEchoLevel(LogLevel level) { echoLevel = level; }
