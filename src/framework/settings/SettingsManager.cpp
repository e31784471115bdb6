/*
 * Applies screen, input and developer-mode settings at wake, and sets up the remote provider at
 * start. The stored developer flag takes precedence over the `devMode` field, which serves as its
 * default.
 */
#include "framework/settings/SettingsManager.h"

#include "framework/TKPlayerPrefs.h"
#include "framework/settings/RemoteSettings.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace {

constexpr std::string_view DevModeKey = "TarvoDevMode";
constexpr int FramesPerSecond = 30;
// Height over width.
constexpr float TabletRatio = 1.5f;
constexpr float TallRatio = 2;

}  // namespace

bool SettingsManager::DevMode() { return TKPlayerPrefs::GetBool(DevModeKey, Instance()->devMode); }

void SettingsManager::SetDevMode(bool value) { TKPlayerPrefs::SetBool(DevModeKey, value); }

bool SettingsManager::IsTabletShaped(Vec2 screenSize) { return screenSize.y / screenSize.x < TabletRatio; }

void SettingsManager::Awake() {
    MonoSingleton::Awake();
    // A screen of 1536 x 2048 has the ratio 1.33 and counts as a tablet; 1080 x 2400 has 2.22 and
    // counts as tall. From 1.5 up to and including 2 it is neither.
    const float ratio = Screen::Size().y / Screen::Size().x;
    isIpad = IsTabletShaped(Screen::Size());
    isIPhoneX = ratio > TallRatio;
    Screen::SetTargetFrameRate(FramesPerSecond);
    Input::SetMultiTouchEnabled(multiTouchEnabled);
    if (disableScreenSleep) Screen::SetNeverSleeps(true);
    if (DevMode() && startDebugConsole) startDebugConsole();
}

void SettingsManager::Start() { RemoteConfigManager::Initialize(); }
