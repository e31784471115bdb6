#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/System.h"

/// The optional details of a design event.
struct DesignDimensions {
    std::array<std::optional<std::string>, 5> keys;
    std::optional<float> score;
};

enum class ResourceFlowType { Source, Sink };

/// Money or tickets coming in or going out.
struct ResourceFlow {
    ResourceFlowType type = ResourceFlowType::Source;
    std::string currency;
    float amount = 0;
    float finalAmount = 0;
    std::string itemType;
    std::string itemId;
    std::string reason;
};

/// Writes each call as one JSON object to analytics.jsonl in the data folder. Nothing goes to a network.
class AnalyticsService : public System<AnalyticsService> {
public:
    /// A file that has reached this size becomes analytics.1.jsonl, in place of the one before.
    static constexpr uintmax_t MaxFileBytes = 512 * 1024;

    /// Raised with each line, with or without a data folder.
    Event<const std::string&> OnRecord;

    void MainMenuLoaded();
    void GameplayStarted();
    void LevelStarted(int levelNumber);
    void LevelFailed(std::string_view reason, std::optional<float> completionPercentage = {});
    void LevelCompleted();
    void TutorialStepStarted(int step);
    void TutorialStepFailed();
    void TutorialStepCompleted();
    void Checkpoint(std::string_view name);
    void Resource(const ResourceFlow& flow);
    void ItemUpgraded(std::string_view upgradeType, std::string_view itemId, int itemLevel, std::string_view reason);
    void Design(std::string_view name, const DesignDimensions& dimensions);

private:
    struct Fields;

    void Record(std::string_view event, const Fields& fields);
    void Append(const std::string& line);
    /// Renames the plain file to analytics.1.jsonl beside it, and returns whether it did.
    bool Rotate(const std::filesystem::path& file);
    void WarnOfLoss(const std::filesystem::path& path);

    bool warned = false;
    bool rotationWarned = false;
};
