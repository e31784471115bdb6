#pragma once

#include "framework/MonoSingleton.h"
#include "platform/canvas/Pointer.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiElement.h"

class AnimatedToggle;
class CanvasGroup;
class Slider;

/// The volumes and the vibration switch, which take effect and are stored at once.
class SettingsPanel : public MonoSingleton<SettingsPanel>, public PointerHandler {
public:
    /// A press on its own object closes the panel.
    Ref<CanvasGroup> settingsBackground;
    Ref<CanvasGroup> settingsPanelRoot;
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<AnimatedToggle> vibrationToggle;
    std::string tweenId = "settingsTween";

    /// Both are ignored while the panel slides.
    void OpenSettings();
    void CloseSettings();
    /// Open or opening.
    bool IsActive() const { return isActive; }

    void OnSoundSliderChanged(float value);
    void OnMusicSliderChanged(float value);
    void OnVibrationSettingChange(bool isOn);
    void OnPointerDown(const PointerEvent& event) override;

private:
    Routine Open();
    Routine Close();
    Routine Slide(float alpha, float x, Ease ease);

    bool isActive = false;
    bool isAnimating = false;
    bool isInitialized = false;
};

/// The button that opens the settings, until the run starts.
class SettingsUI : public UiElement {
public:
    Ref<CanvasGroup> cg;

    void SettingsButtonClicked() { SettingsPanel::Instance()->OpenSettings(); }

private:
    void Appear(bool isInstant, float duration) override;
    void OnRunStarted();

    bool isInitialized = false;
};
