#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/scene/Application.h"

/// The entry point that libFuzzer calls with each input.
#define FUZZ_TARGET(text)                                                     \
    static void FuzzOne(std::string_view text);                               \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        FuzzOne({reinterpret_cast<const char*>(data), size});                 \
        return 0;                                                             \
    }                                                                         \
    static void FuzzOne(std::string_view text)

/// A reader that accepted its input but got it wrong: libFuzzer keeps the input and stops.
[[noreturn]] inline void Wrong(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// An application that lives for the whole run, for readers that need one.
inline void NeedApplication() {
    static const auto app = [] {
        Log::SetEchoLevel(LogLevel::Error);
        return std::make_unique<Application>(ApplicationOptions{});
    }();
}
