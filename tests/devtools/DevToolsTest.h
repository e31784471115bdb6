#pragma once

#include "content/devscenes/DevScenes.h"
#include "framework/TKPlayerPrefs.h"
#include "platform/overlay/Overlay.h"
#include "support/GameTest.h"
#include "support/TestInspector.h"

/// The game in developer mode, with its test scenes and their inspectors.
class DevToolsTest : public GameTest {
protected:
    void StartInDeveloperMode(GamePreset preset = {}) {
        preset.prepare = [] { TKPlayerPrefs::SetInt("TarvoDevMode", 1); };
        StartGame(std::move(preset));
    }

    /// Starts the game first if the scene joins it.
    void Open(std::string_view name) {
        const auto scenes = content::DevScenes();
        const content::DevScene& scene = *std::ranges::find(scenes, name, &content::DevScene::name);
        if (Scenes::RegisteredNames().empty()) scene.joinsGame ? StartInDeveloperMode() : PrepareGame();
        content::StartDeveloperMode();
        content::OpenDevScene(scene);
        RunFrames(3);
    }

    void TapInOverlay(const std::string& label) {
        Await(
            label + " in the overlay", [&] { return Overlay::Get().TouchPoint(label).has_value(); }, 1);
        Tap(*Overlay::Get().TouchPoint(label));
        RunFrames(2);
    }

    /// The first component of its kind, on the object "Tools" if that has one.
    template <class T> static T& Tool() {
        const auto all = FindComponents<T>(true);
        for (Ref<T> component : all)
            if (component->Owner().Name() == "Tools") return *component;
        return *all.at(0);
    }
    template <class T> static void Press(std::string_view label, int times = 1) {
        while (times-- > 0) TestInspector::Press(Tool<T>(), label);
    }
    template <class T> static void Set(std::string_view label, std::any value) {
        TestInspector::Set(Tool<T>(), label, std::move(value));
    }
};
