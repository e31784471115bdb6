#include "tools/playtest/Spotter.h"

#include <fmt/format.h>

#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelPartDatabase.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Text.h"
#include "platform/core/Time.h"
#include "platform/device/AdService.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "tools/playtest/Dialogs.h"

namespace {

constexpr int LookFrames = 8;
constexpr int PictureFrames = 150;
/// Looks until a screen has finished coming in.
constexpr int SettleLooks = 3;
/// A road object counts from this distance to the camera on.
constexpr float NearEnough = 38;

/// Calls `visit` with the class of each screen that shows a text.
template <class F> void ForEachShownText(F&& visit) {
    for (Ref<Text> text : FindComponents<Text>()) {
        if (!text->GetComponent<RectTransform>() || !EventSystem::IsShown(text->Owner())) continue;
        for (Ref<GameObject> above = text->Owner(); above; above = above->Parent()) {
            above->ForEachComponent<Component>([&](Component& component) {
                if (std::string name = TypeName(typeid(component)); IsScreenClass(name)) visit(name, *text);
            });
        }
    }
}

}  // namespace

void Spotter::Look() {
    if (Time::Frame() % PictureFrames == 0) ShootOnce(fmt::format("{:05}s", Time::Frame() / 30));
    if (Time::Frame() % LookFrames != 0 || UiLoadingBlackout::IsActive() ||
        GameManager::CurrentState() == GameStates::LoadingLevel)
        return;
    if (const AdService* ads = AdService::Existing(); ads && ads->Showing()) return;
    LookAtScreens();
    if (GameManager::CurrentState() == GameStates::Gameplay) LookAtRoad();
}

void Spotter::LookAtScreens() {
    std::map<std::string, int> nowUp;
    ForEachShownText([&](const std::string& screen, const Text&) { nowUp[screen] = upFor[screen] + 1; });
    upFor = nowUp;
    for (const auto& [screen, looks] : upFor) {
        Note(screen);
        if (looks == SettleLooks) ShootOnce(screen);
    }
}

void Spotter::LookAtRoad() {
    for (Ref<LevelPart> part : LevelManager::Instance()->GetComponentsInChildren<LevelPart>()) {
        const Vec3 view = Camera::Main()->WorldToViewportPoint(part->Owner().Position());
        if (view.z < 0 || view.z > NearEnough || !Rect{{0.1f, 0.3f}, {0.9f, 0.9f}}.Contains(view)) continue;
        part->Owner().ForEachComponent<Component>([&](Component& component) {
            const std::string name = TypeName(typeid(component));
            static const std::set<std::string> plumbing = {"LevelPart", "AdaptiveLevelItem", "Rigidbody", "FixedLane",
                                                           "Animator"};
            if (!plumbing.contains(name) && !name.ends_with("Collider") && !name.ends_with("Renderer")) Note(name);
        });
        ShootOnce(part->Label());
    }
}

void Spotter::Note(const std::string& className) {
    if (std::ranges::find(seen, className) == seen.end()) seen.push_back(className);
}

void Spotter::ShootOnce(const std::string& name) {
    if (!shotsDir.empty() && shot.insert(name).second) picture::Save(shotsDir / (name + ".png"));
}

std::string Spotter::DescribeScreen() {
    std::map<std::string, std::vector<std::string>> texts;
    ForEachShownText([&](const std::string& screen, const Text& text) { texts[screen].push_back(text.GetText()); });
    std::string description;
    for (const auto& [screen, lines] : texts) description += fmt::format("  {}: {}\n", screen, fmt::join(lines, " | "));
    return description;
}
