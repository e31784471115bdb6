/*
 * Watches the running game through its scene objects, listing the classes it sees and saving
 * pictures by name. Look drives it: after the timed picture it goes over the screens and, during
 * play, the road, and hands what it finds to Note and ShootOnce. Screens are found through the
 * texts they show, so one without a shown text goes unnoticed. Timed, screen and road pictures
 * share one set of used names.
 */
#include "tools/playtest/Spotter.h"

#include <fmt/format.h>

#include "game/boosters/Booster.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/endroad/MoneyPile.h"
#include "game/flow/GameManager.h"
#include "game/gates/Gate.h"
#include "game/humans/HumanGroup.h"
#include "game/levels/LevelPartDatabase.h"
#include "game/obstacles/Barricade.h"
#include "game/obstacles/ClimbWall.h"
#include "game/obstacles/InOutObstacle.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/ObstacleRoadBlock.h"
#include "game/obstacles/SawObstacle.h"
#include "game/shooters/HumanShooter.h"
#include "game/ufo/Ufo.h"
#include "game/ufo/UfoBonus.h"
#include "game/vehicles/HumanVehicle.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Text.h"
#include "platform/core/Time.h"
#include "platform/device/AdService.h"
#include "platform/device/NotificationService.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "tools/playtest/Sight.h"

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
        // A text can sit under several screens: one in a popup that is itself inside a panel is
        // visited once for each of the two.
        for (Ref<GameObject> above = text->Owner(); above; above = above->Parent()) {
            above->ForEachComponent<Component>([&](Component& component) {
                if (const std::string& name = ScreenClassOf(component); !name.empty()) visit(name, *text);
            });
        }
    }
}

bool IsInView(const Camera::Projection& camera, const GameObject& object) {
    const Vec3 view = camera.WorldToViewportPoint(object.Position());
    return view.z > 0 && view.z < NearEnough && Rect{{0.1f, 0.3f}, {0.9f, 0.9f}}.Contains(view);
}

template <class... Kinds, class F> void ForEachInView(F&& visit) {
    const Camera::Projection camera = Camera::Main()->CurrentProjection();
    for (Ref<Component> thing : FindComponents<Component>()) {
        // A subclass of a listed kind matches too, and a component that fits several kinds is
        // visited once.
        if (IsInView(camera, thing->Owner()) && (dynamic_cast<const Kinds*>(thing.Get()) || ...)) visit(*thing);
    }
}

bool IsBehindDeviceDialog() {
    const AdService* ads = AdService::Existing();
    const NotificationService* notifications = NotificationService::Existing();
    return (ads && ads->Showing()) || (notifications && notifications->Permission() == NotificationPermission::Pending);
}

}  // namespace

void Spotter::Look() {
    // Comes before the curtain test, so timed pictures also show loading. Frame 300 gives the name
    // 00010s.
    if (Time::Frame() % PictureFrames == 0) ShootOnce(fmt::format("{:05}s", Time::Frame() / 30));
    // Looks skipped here leave upFor untouched, so a screen's count carries on once the view is
    // clear.
    if (Time::Frame() % LookFrames != 0 || IsBehindCurtain() || IsBehindDeviceDialog()) return;
    LookAtScreens();
    if (GameManager::CurrentState() == GameStates::Gameplay) LookAtRoad();
}

void Spotter::LookAtScreens() {
    std::map<std::string, int> nowUp;
    // Reads the old count and writes to a new map, so a screen with five texts still gains one per
    // look. A screen that has gone is dropped, and starts again at 1 if it returns.
    ForEachShownText([&](const std::string& screen, const Text&) { nowUp[screen] = upFor[screen] + 1; });
    upFor = nowUp;
    for (const auto& [screen, looks] : upFor) {
        Note(screen);
        if (looks == SettleLooks) ShootOnce(screen);
    }
}

void Spotter::LookAtRoad() {
    ForEachInView<HumanGroup, HumanVehicle, HumanShooter, Barricade, Gate, Obstacle, SawObstacle, InOutObstacle,
                  ObstacleRoadBlock, ClimbWall, Booster, UfoBonus, MoneyPile, EndRoadBlock, Ufo>([this](const Component& thing) {
        const std::string className = TypeName(typeid(thing));
        const Ref<LevelPart> part = thing.Owner().GetComponentInParent<LevelPart>();
        Note(className);
        // Pictures go by level part where there is one, so two gates in the same part share a
        // picture.
        ShootOnce(part ? part->Label() : className);
    });
}

void Spotter::Note(const std::string& className) {
    if (std::ranges::find(seen, className) == seen.end()) seen.push_back(className);
}

void Spotter::ShootOnce(const std::string& name) {
    // The name is marked before the picture is saved, so later calls with it do nothing.
    if (!shotsDir.empty() && shot.insert(name).second) picture::Save(shotsDir / (name + ".png"));
}

// Uses no Spotter state and does not test for the curtain, so a stall during loading can be
// described too.
std::string Spotter::DescribeScreen() {
    std::map<std::string, std::vector<std::string>> texts;
    ForEachShownText([&](const std::string& screen, const Text& text) { texts[screen].push_back(text.GetText()); });
    std::string description;
    for (const auto& [screen, lines] : texts) description += fmt::format("  {}: {}\n", screen, fmt::join(lines, " | "));
    return description;
}
