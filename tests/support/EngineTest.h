#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"

/// A test with a running, empty application. An error in the log fails the test unless `TakeError` claims it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30;

    EngineTest();
    ~EngineTest() override;

    /// No data folder, seed 1, and a wall clock that starts at noon on 1 June 2030.
    static ApplicationOptions DefaultOptions();
    /// Ends the application and starts another.
    void NewApplication(ApplicationOptions options = DefaultOptions());

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition has not come true after `timeout` unscaled seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeout = 30);
    /// Presses and releases at a screen position, and runs the frames that this takes.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 6);

    /// Claims the errors that contain `text`, and says how many there were.
    int TakeError(std::string_view text);
    /// How many entries of any level contained `text`.
    int CountLogged(std::string_view text) const;

    std::unique_ptr<Application> app;
    /// Owns the test's own subscriptions and tweens.
    Object owner;

private:
    Object logListener;
    std::vector<std::string> entries;
    std::vector<std::string> errors;
};
