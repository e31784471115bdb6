#pragma once

#include "services/analytics/TarvoAnalytics.h"

namespace Tarvo::Analytics {

/// What one outside SDK does for each operation of `TarvoAnalytics`. Those that it does not override are dropped.
class AnalyticsAdapter {
public:
    virtual ~AnalyticsAdapter() = default;

    virtual void InitializeSDK() {}
    virtual void MainMenuLoadedEvent() {}
    virtual void GameplayStartedEvent() {}
    virtual void LevelEvent(TarvoAnalytics::LevelEvents, int /*levelNumber*/) {}
    virtual void TutorialStepStartedEvent(int /*tutorialStep*/) {}
    virtual void TutorialStepFailedEvent() {}
    virtual void TutorialStepCompletedEvent() {}
    virtual void Checkpoint(const std::string& /*name*/) {}
    virtual void ResourceEvent(float /*amount*/, const std::string& /*currencyName*/, float /*finalAmount*/,
                               const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    virtual void UpgradeEvent(const std::string& /*upgradeName*/, int /*upgradeLevel*/) {}
    virtual void DesignEvent(const std::string& /*eventName*/, const TarvoAnalytics::DesignDictionary&) {}
    virtual void SendEvent(const std::string& /*eventName*/, int /*levelNumber*/) {}
    virtual void SendUnlockEvent(const std::string& /*unlockName*/, int /*index*/) {}
};

/// The adapter for the publisher's SDK.
std::shared_ptr<AnalyticsAdapter> MakeOrvelAdapter();

std::string_view ToString(TarvoAnalytics::LevelEvents type);

}  // namespace Tarvo::Analytics
