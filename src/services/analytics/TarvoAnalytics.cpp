/*
 * Turns game events into calls on the adapters in allMethods. An event function logs the event and
 * gives RunMethods a pointer to the matching AnalyticsAdapter method; RunMethods sets up the
 * adapters if need be and invokes that method on each in turn. Notification, UFO and free-money
 * events are first built as design events with a fixed name and a small dictionary. An adapter can
 * then call GetDesignDimensions to turn such a dictionary into numbered keys and a score.
 */
#include "services/analytics/TarvoAnalytics.h"

#include <charconv>

#include "platform/device/AnalyticsService.h"
#include "services/analytics/AnalyticsAdapter.h"

namespace Tarvo::Analytics {
namespace {

using DesignValue = TarvoAnalytics::DesignValue;

// Gives the text of whichever type the variant holds, or nullopt for monostate, which stands for
// no value. The lambda spells out its return type because its two branches return different types.
std::optional<std::string> TextOf(const DesignValue& value) {
    auto write = []<class T>(const T& held) -> std::optional<std::string> {
        if constexpr (std::is_same_v<T, std::monostate>)
            return std::nullopt;
        else
            return fmt::to_string(held);
    };
    return std::visit(write, value);
}

std::optional<float> ScoreOf(std::string_view text) {
    float score = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), score);
    // The whole text must be a number. "12" gives 12, but "12abc" stops at the "a" and is refused,
    // as is an empty text; a refused score is logged and left out, and the event itself still goes
    // on.
    if (fault == std::errc() && end == text.data() + text.size()) return score;
    Log::Warning("Value for 'score' cannot be converted to float: {0}", text);
    return std::nullopt;
}

// Shows the dictionary as the caller gave it, unknown keys and duplicates included. An entry
// without a value prints its key with nothing after the colon.
std::string Describe(const TarvoAnalytics::DesignDictionary& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) entries.push_back(key + ": " + TextOf(value).value_or(""));
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
}

}  // namespace

std::string_view ToString(TarvoAnalytics::LevelEvents type) {
    // The names stand in the order of the LevelEvents enumerators, so a new one needs its name at
    // the same place here; at() throws for a value beyond the list. The view outlives the
    // temporary array because it points at a string literal.
    return std::array{"LevelStarted", "LevelFailed", "LevelCompleted"}.at(size_t(type));
}

// Calls one adapter operation on all adapters. Setting up first means that an event reported
// before Start still finds them. The arguments go on as const references, so each adapter sees the
// same values, and the member pointer dispatches virtually to the adapter's override.
template <class Method, class... Args> void TarvoAnalytics::RunMethods(Method operation, const Args&... args) {
    TarvoAnalytics& analytics = *Instance();
    analytics.InitializeSDK();
    for (const auto& adapter : analytics.allMethods) std::invoke(operation, *adapter, args...);
}

void TarvoAnalytics::InitializeSDK() {
    if (!allMethods.empty()) return;
    // The list must be filled before RunMethods is called below, since RunMethods comes back into
    // InitializeSDK. The nested call finds a list that is not empty and returns at once; otherwise
    // the two would call each other without end.
    allMethods = {MakeOrvelAdapter()};
    Log::Info("TarvoAnalytics.InitializeSDK()");
    RunMethods(&AnalyticsAdapter::InitializeSDK);
}

void TarvoAnalytics::MainMenuLoadedEvent() {
    Log::Info("TarvoAnalytics.MainMenuLoadedEvent()");
    RunMethods(&AnalyticsAdapter::MainMenuLoadedEvent);
}

void TarvoAnalytics::GameplayStartedEvent() {
    Log::Info("TarvoAnalytics.GameplayStartedEvent()");
    RunMethods(&AnalyticsAdapter::GameplayStartedEvent);
}

// These three are static for the callers' sake and go through the instance because LevelEvent is a
// normal member.
void TarvoAnalytics::LevelStartEvent(int levelNumber) { Instance()->LevelEvent(LevelEvents::LevelStarted, levelNumber); }
void TarvoAnalytics::LevelFailEvent(int levelNumber) { Instance()->LevelEvent(LevelEvents::LevelFailed, levelNumber); }
void TarvoAnalytics::LevelCompleteEvent(int levelNumber) { Instance()->LevelEvent(LevelEvents::LevelCompleted, levelNumber); }

void TarvoAnalytics::LevelEvent(LevelEvents type, int levelNumber) {
    Log::Info("TarvoAnalytics.LevelEvent(type: {0}, levelNumber: {1})", ToString(type), levelNumber);
    RunMethods(&AnalyticsAdapter::LevelEvent, type, levelNumber);
}

void TarvoAnalytics::TutorialStepStartedEvent(int tutorialStep) {
    Log::Info("TarvoAnalytics.TutorialStepStartedEvent()");
    RunMethods(&AnalyticsAdapter::TutorialStepStartedEvent, tutorialStep);
}

void TarvoAnalytics::TutorialStepFailedEvent() {
    Log::Info("TarvoAnalytics.TutorialStepFailedEvent()");
    RunMethods(&AnalyticsAdapter::TutorialStepFailedEvent);
}

void TarvoAnalytics::TutorialStepCompletedEvent() {
    Log::Info("TarvoAnalytics.TutorialStepCompletedEvent()");
    RunMethods(&AnalyticsAdapter::TutorialStepCompletedEvent);
}

void TarvoAnalytics::Checkpoint(const std::string& checkpointName) {
    Log::Info("TarvoAnalytics.Checkpoint(checkpointName: {})", checkpointName);
    RunMethods(&AnalyticsAdapter::Checkpoint, checkpointName);
}

void TarvoAnalytics::ResourceEvent(float amount, const std::string& currencyName, float finalAmount, const std::string& itemType,
                                   const std::string& itemId) {
    Log::Info("TarvoAnalytics.ResourceEvent(amount: {0}, currencyName: {1}, finalAmount: {2}, itemType: {3}, itemId: {4})",
              amount, currencyName, finalAmount, itemType, itemId);
    RunMethods(&AnalyticsAdapter::ResourceEvent, amount, currencyName, finalAmount, itemType, itemId);
}

void TarvoAnalytics::UpgradeEvent(const std::string& upgradeName, int upgradeLevel) {
    Log::Info("TarvoAnalytics.UpgradeEvent(upgradeName: {0}, upgradeLevel: {1})", upgradeName, upgradeLevel);
    RunMethods(&AnalyticsAdapter::UpgradeEvent, upgradeName, upgradeLevel);
}

void TarvoAnalytics::DesignEvent(const std::string& eventName, const DesignDictionary& designDimensions) {
    Log::Info("TarvoAnalytics.DesignEvent(eventName: {0}, designDimensions: {1})", eventName, Describe(designDimensions));
    RunMethods(&AnalyticsAdapter::DesignEvent, eventName, designDimensions);
}

void TarvoAnalytics::SendEvent(const std::string& eventName, int levelNumber) {
    Log::Info("TarvoAnalytics.SendEvent(eventName: {0}, levelNumber: {1})", eventName, levelNumber);
    RunMethods(&AnalyticsAdapter::SendEvent, eventName, levelNumber);
}

void TarvoAnalytics::SendUnlockEvent(const std::string& unlockName, int index) {
    Log::Info("TarvoAnalytics.SendUnlockEvent(unlockName: {0}, index: {1})", unlockName, index);
    RunMethods(&AnalyticsAdapter::SendUnlockEvent, unlockName, index);
}

void TarvoAnalytics::NotificationPermissionGrantedEvent() {
    DesignEvent("Notification", {{"key1", "Permission"}, {"key2", "Granted"}});
}

void TarvoAnalytics::NotificationPermissionDeniedEvent(int denyCount) {
    // The count travels as an int in the dictionary, becomes text in TextOf and ends as a float
    // score: 3 becomes "3" and then 3.0.
    DesignEvent("Notification", {{"key1", "Permission"}, {"key2", "Denied"}, {"score", denyCount}});
}

void TarvoAnalytics::NotificationClickedRegular(int id) {
    DesignEvent("Notification", {{"key1", "Clicked"}, {"key2", "Regular"}, {"score", id}});
}

void TarvoAnalytics::NotificationClickedSpecialLevel(int id) {
    DesignEvent("Notification", {{"key1", "Clicked"}, {"key2", "SpecialLevel"}, {"score", id}});
}

void TarvoAnalytics::UfoReachedEvent(int ufoLevel, int currentLevel) {
    Log::Info("TarvoAnalytics.UfoReachedEvent(ufoLevel: {0}, currentLevel: {1})", ufoLevel, currentLevel);
    // The numbers are padded with zeros so that the labels sort in numeric order: level 3 gives
    // "UfoLevel_03" and level 27 gives "CurrentLevel_0027". A longer number is not cut.
    DesignEvent("UfoReached",
                {{"key1", fmt::format("UfoLevel_{:02}", ufoLevel)}, {"key2", fmt::format("CurrentLevel_{:04}", currentLevel)}});
}

void TarvoAnalytics::FreeMoneyEvent(int videoCount) {
    Log::Info("TarvoAnalytics.FreeMoneyEvent(videoCount: {0}", videoCount);
    DesignEvent("FreeMoney", {{"score", videoCount}});
}

// Key names count from 1 and slots from 0, so "key1" fills keys[0]. Names that match nothing are
// dropped without a warning. When a key appears twice the later entry wins, even if it has no
// value and so empties the slot; a score without a value leaves an earlier score alone, but one
// that does not parse clears it.
DesignDimensions TarvoAnalytics::GetDesignDimensions(const DesignDictionary& dictionary) {
    DesignDimensions dimensions;
    for (const auto& [key, value] : dictionary) {
        std::optional<std::string> text = TextOf(value);
        if (key == "score" && text) dimensions.score = ScoreOf(*text);
        for (size_t i = 0; i < dimensions.keys.size(); ++i)
            if (key == fmt::format("key{}", i + 1)) dimensions.keys[i] = text;
    }
    return dimensions;
}

}  // namespace Tarvo::Analytics
