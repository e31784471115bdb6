#pragma once

#include <memory>
#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/Static.h"

struct GameSettings;
struct HittableSettings;
struct RemoteSettings;

/// Holds the configuration assets, and applies the application-wide settings when it wakes.
class SettingsManager : public MonoSingleton<SettingsManager> {
public:
    /// The default of the stored developer-mode flag.
    bool devMode = false;
    bool multiTouchEnabled = false;
    bool disableScreenSleep = false;
    std::shared_ptr<const ::GameSettings> gameSettings;
    std::shared_ptr<const ::RemoteSettings> remoteSettings;
    std::shared_ptr<const ::HittableSettings> hittableSettings;
    std::string versionText;
    bool canUseRemote = true;
    /// Opens the debug console; called at wake in developer mode.
    Action startDebugConsole;

    static const ::GameSettings& GameSettings() { return *Instance()->gameSettings; }
    static const ::HittableSettings& HittableSettings() { return *Instance()->hittableSettings; }
    static const ::RemoteSettings& RemoteSettings() { return *Instance()->remoteSettings; }
    static const std::string& VersionText() { return Instance()->versionText; }
    bool CanUseRemote() const { return canUseRemote; }

    /// A tablet-shaped screen.
    static bool IsIpad() { return isIpad; }
    static void SetIsIpad(bool value) { isIpad = value; }
    /// A screen more than twice as high as it is wide.
    static bool IsIPhoneX() { return isIPhoneX; }
    static void SetIsIPhoneX(bool value) { isIPhoneX = value; }
    /// The interface's reference resolution on a tablet.
    static Vec2 IpadResolutionScaler() { return {2200, 2200}; }
    /// Whether a screen of this size is tablet-shaped, as `IsIpad` will say once the manager has woken.
    static bool IsTabletShaped(Vec2 screenSize);

    static bool DevMode();
    static void SetDevMode(bool value);
    void ChangeDevMode() { SetDevMode(devMode); }

private:
    void Awake() override;
    void Start() override;

    static inline Static<bool> isIpad;
    static inline Static<bool> isIPhoneX;
};
