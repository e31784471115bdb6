/*
 * Declares the static calls through which game code reports events, and the types that those calls
 * share with the adapters. Callers need no instance, since the calls find the singleton themselves
 * and set up the adapters on first use.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/MonoSingleton.h"

// Declared outside the namespace because the type is global. Code that calls GetDesignDimensions
// needs the full definition as well.
struct DesignDimensions;

namespace Tarvo::Analytics {

// A forward declaration is enough for the list of shared pointers below, and it avoids a circle,
// as the adapter's header includes this one.
class AnalyticsAdapter;

/// The one way to report analytics. Every operation logs itself and goes to each SDK's adapter.
class TarvoAnalytics : public MonoSingleton<TarvoAnalytics> {
public:
    // The values index the name table in ToString, so both must keep the same order.
    enum class LevelEvents { LevelStarted, LevelFailed, LevelCompleted };
    using DesignValue = std::variant<std::monostate, int, float, std::string>;
    /// Only "key1" to "key5" and "score" reach the service.
    using DesignDictionary = std::vector<std::pair<std::string, DesignValue>>;

    static void MainMenuLoadedEvent();
    static void GameplayStartedEvent();
    static void LevelStartEvent(int levelNumber);
    static void LevelFailEvent(int levelNumber);
    static void LevelCompleteEvent(int levelNumber);
    void LevelEvent(LevelEvents type, int levelNumber);
    static void TutorialStepStartedEvent(int tutorialStep);
    static void TutorialStepFailedEvent();
    static void TutorialStepCompletedEvent();
    static void Checkpoint(const std::string& checkpointName);
    /// A negative amount is spent.
    static void ResourceEvent(float amount, const std::string& currencyName, float finalAmount, const std::string& itemType = "",
                              const std::string& itemId = "");
    static void UpgradeEvent(const std::string& upgradeName, int upgradeLevel);
    static void DesignEvent(const std::string& eventName, const DesignDictionary& designDimensions);
    static void SendEvent(const std::string& eventName, int levelNumber);
    static void SendUnlockEvent(const std::string& unlockName, int index);

    // This and the five calls below are shorthands for DesignEvent with a fixed event name.
    static void NotificationPermissionGrantedEvent();
    static void NotificationPermissionDeniedEvent(int denyCount);
    static void NotificationClickedRegular(int id);
    static void NotificationClickedSpecialLevel(int id);
    static void UfoReachedEvent(int ufoLevel, int currentLevel);
    static void FreeMoneyEvent(int videoCount);

    static DesignDimensions GetDesignDimensions(const DesignDictionary& dictionary);

private:
    void Start() override { InitializeSDK(); }
    /// Does nothing after the first time.
    void InitializeSDK();
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Method, class... Args> static void RunMethods(Method operation, const Args&... args);

    // Being empty also means not yet initialised.
    std::vector<std::shared_ptr<AnalyticsAdapter>> allMethods;
};

}  // namespace Tarvo::Analytics

using Tarvo::Analytics::TarvoAnalytics;
