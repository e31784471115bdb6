/*
 * Passes game events on to the platform's AnalyticsService. The dispatcher in TarvoAnalytics calls
 * each override through the AnalyticsAdapter interface; the override logs its arguments, reshapes
 * them where the service wants another form, and makes one service call. The adapter keeps no
 * state of its own, so the order of events matters only to the service behind Sdk().
 */
#include "platform/device/AnalyticsService.h"
#include "services/analytics/AnalyticsAdapter.h"

namespace Tarvo::Analytics {
namespace {

using LevelEvents = TarvoAnalytics::LevelEvents;

constexpr const char* OtherReason = "other";

AnalyticsService& Sdk() { return AnalyticsService::Get(); }

// Builds the log text from the fields that are set, numbering keys from 1 although the array
// starts at 0. With keys[0] "Permission" and keys[1] "Granted" it gives {Key1: Permission, Key2:
// Granted}; the doubled braces in the format print one literal brace.
std::string Describe(const DesignDimensions& dimensions) {
    std::vector<std::string> parts;
    for (size_t i = 0; i < dimensions.keys.size(); ++i)
        if (dimensions.keys[i]) parts.push_back(fmt::format("Key{}: {}", i + 1, *dimensions.keys[i]));
    if (dimensions.score) parts.push_back(fmt::format("Score: {}", *dimensions.score));
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

// The overrides are private because callers reach them through the base class. InitializeSDK,
// SendEvent and SendUnlockEvent are not overridden, so for this SDK those three end in the empty
// base versions.
class OrvelAdapter final : public AnalyticsAdapter {
    void MainMenuLoadedEvent() override {
        Log::Info("TarvoAnalytics.Orvel.MainMenuLoadedEvent()");
        Sdk().MainMenuLoaded();
    }

    void GameplayStartedEvent() override {
        Log::Info("TarvoAnalytics.Orvel.GameplayStartedEvent()");
        Sdk().GameplayStarted();
    }

    void LevelEvent(LevelEvents type, int levelNumber) override {
        Log::Info("TarvoAnalytics.Orvel.LevelEvent(type: {0}, levelNumber: {1})", ToString(type), levelNumber);
        switch (type) {
            // Only a start hands on the level number; for the other two outcomes it appears just
            // in the log.
            case LevelEvents::LevelStarted: return Sdk().LevelStarted(levelNumber);
            case LevelEvents::LevelFailed: return Sdk().LevelFailed("");
            case LevelEvents::LevelCompleted: return Sdk().LevelCompleted();
        }
    }

    void TutorialStepStartedEvent(int tutorialStep) override {
        Log::Info("TarvoAnalytics.Orvel.TutorialStepStartedEvent(tutorialStep: {0})", tutorialStep);
        Sdk().TutorialStepStarted(tutorialStep);
    }

    void TutorialStepFailedEvent() override {
        Log::Info("TarvoAnalytics.Orvel.TutorialStepFailedEvent()");
        Sdk().TutorialStepFailed();
    }

    void TutorialStepCompletedEvent() override {
        Log::Info("TarvoAnalytics.Orvel.TutorialStepCompletedEvent()");
        Sdk().TutorialStepCompleted();
    }

    void Checkpoint(const std::string& name) override {
        Log::Info("TarvoAnalytics.Orvel.Checkpoint_Orvel(checkpointName: {})", name);
        Sdk().Checkpoint(name);
    }

    void ResourceEvent(float amount, const std::string& currencyName, float finalAmount, const std::string& itemType,
                       const std::string& itemId) override {
        Log::Info(
            "TarvoAnalytics.Orvel.ResourceEvent(amount: {0}, currencyName: {1}, finalAmount: {2}, itemType: {3}, itemId: {4})",
            amount, currencyName, finalAmount, itemType, itemId);
        // The sign picks the direction, and the amount keeps that sign when sent: -50 goes out as
        // a Sink of -50, while 0 counts as a Source.
        ResourceFlowType type = amount < 0 ? ResourceFlowType::Sink : ResourceFlowType::Source;
        Sdk().Resource({type, currencyName, amount, finalAmount, itemType, itemId, OtherReason});
    }

    void UpgradeEvent(const std::string& upgradeName, int upgradeLevel) override {
        Log::Info("TarvoAnalytics.Orvel.UpgradeEvent(itemId: {0}, itemLevel: {1})", upgradeName, upgradeLevel);
        Sdk().ItemUpgraded("upgrade", upgradeName, upgradeLevel, OtherReason);
    }

    void DesignEvent(const std::string& eventName, const TarvoAnalytics::DesignDictionary& dictionary) override {
        // Reduced before logging, so this line shows what the service receives; entries under
        // unknown keys no longer appear in it.
        DesignDimensions dimensions = TarvoAnalytics::GetDesignDimensions(dictionary);
        Log::Info("TarvoAnalytics.Orvel.DesignEvent(eventName: {0}, designDimensions: {1})", eventName, Describe(dimensions));
        Sdk().Design(eventName, dimensions);
    }
};

}  // namespace

std::shared_ptr<AnalyticsAdapter> MakeOrvelAdapter() { return std::make_shared<OrvelAdapter>(); }

}  // namespace Tarvo::Analytics
