/*
 * Slides the settings in from the left and out to the right, and passes each change straight on to
 * sound, haptics and the saved data. `isActive` and `isAnimating` together make sure that an
 * opening and a closing never overlap. `SettingsUI` shows the button at each appearance of its
 * panel and fades it out when a run starts.
 */
#include "ui/settings/SettingsPanel.h"

#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Slider.h"
#include "progression/merge/AlienSlotManager.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"
#include "ui/settings/AnimatedToggle.h"

namespace {

constexpr float SlideSeconds = 0.25f;
constexpr float SlideDistance = 100;

}  // namespace

void SettingsPanel::OpenSettings() {
    if (isActive || isAnimating) return;
    if (!std::exchange(isInitialized, true)) vibrationToggle->OnToggle.Add(this, &SettingsPanel::OnVibrationSettingChange);
    // Without notifying, so that loading the current volumes does not come back through the change
    // handlers.
    soundSlider->SetValueWithoutNotify(SoundManager::SoundVolume());
    musicSlider->SetValueWithoutNotify(SoundManager::MusicVolume());
    vibrationToggle->IsOn = SaveData::Haptic();
    vibrationToggle->UpdateToggle(true);
    isActive = true;
    StartRoutine(Open());
}

void SettingsPanel::CloseSettings() {
    if (!isActive || isAnimating) return;
    isActive = false;
    StartRoutine(Close());
}

void SettingsPanel::OnSoundSliderChanged(float value) { SoundManager::SetSoundVolume(value); }

void SettingsPanel::OnMusicSliderChanged(float value) { SoundManager::SetMusicVolume(value); }

void SettingsPanel::OnVibrationSettingChange(bool isOn) {
    SaveData::SetHaptic(isOn);
    HapticManager::SetHaptic(isOn, false);
}

void SettingsPanel::OnPointerDown(const PointerEvent& event) {
    // A press on a control inside the panel hits another object and leaves the panel open.
    if (event.hit == &settingsBackground->Owner()) CloseSettings();
}

Routine SettingsPanel::Open() {
    settingsPanelRoot->SetShown(false);
    settingsPanelRoot->blocksRaycasts = true;
    settingsBackground->alpha = 0;
    settingsBackground->SetTakesInput(true);
    GameObject& panel = settingsPanelRoot->Owner();
    // The last closing left the panel at 100, so each opening starts again from -100.
    panel.SetLocalPosition({-SlideDistance, panel.LocalPosition().y, 0});
    co_await Slide(1, 0, Ease::OutQuint);
    settingsPanelRoot->interactable = true;
}

Routine SettingsPanel::Close() {
    settingsPanelRoot->SetTakesInput(false);
    co_await Slide(0, SlideDistance, Ease::InQuint);
    // Held until the slide is over, so that touches do not fall through to what lies behind.
    settingsBackground->SetTakesInput(false);
}

Routine SettingsPanel::Slide(float alpha, float x, Ease ease) {
    isAnimating = true;
    // Not awaited: the fades take as long as the move below, which is the one that ends the slide.
    for (Ref<CanvasGroup> group : {settingsBackground, settingsPanelRoot})
        tween::Fade(group, alpha, SlideSeconds).SetEase(ease).SetId(tweenId);
    co_await tween::LocalMoveX(settingsPanelRoot->Owner(), x, SlideSeconds).SetEase(ease).SetId(tweenId);
    isAnimating = false;
}

void SettingsUI::Appear(bool, float) {
    // A fade still running from the last run start would otherwise carry the button back to
    // transparent.
    tween::Kill(cg);
    cg->SetShown(true);
    if (!std::exchange(isInitialized, true)) AlienSlotManager::OnRunStarted.Add(this, &SettingsUI::OnRunStarted);
}

void SettingsUI::OnRunStarted() {
    cg->SetTakesInput(false);
    tween::Fade(cg, 0, 0.5f);
}
