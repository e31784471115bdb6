#include "tools/playtest/Dialogs.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "tools/playtest/Sight.h"
#include "ui/popups/UiPopupPanelBase.h"

namespace {

/// How long a player waits for the button that it wants before it takes another.
constexpr double Patience = 4;
/// And how long it looks at that button before it taps.
constexpr double Glance = 0.9;
constexpr int Wanted = 0;

bool Contains(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

/// The class of the innermost screen that holds the object; empty when there is none.
std::string ScreenOf(const GameObject& object) {
    std::string screen;
    object.ForEachComponent<Component>([&](Component& component) {
        if (const std::string& name = ScreenClassOf(component); !name.empty()) screen = name;
    });
    return screen.empty() && object.Parent() ? ScreenOf(*object.Parent()) : screen;
}

}  // namespace

std::optional<int> Dialogs::Rank(const Button& button) const {
    const std::string screen = ScreenOf(button.Owner());
    if (screen.empty() || screen == "UiPanelInGame" || screen == "UiPanelMainMenu") return std::nullopt;

    const std::string& name = button.Owner().Name();
    const bool declines =
        Contains(name, {"Close", "NoThanks", "No Thanks", "Lose", "Decline", "Later", "Leave", "Resume", "Back"});
    const bool goesOn = Contains(name, {"Continue"});
    const bool onlyToLeave = Contains(screen, {"Shop", "Purchase", "SpecialOffer", "Settings", "Pause", "CollectableManager"});
    if (onlyToLeave) return declines || goesOn ? std::optional(Wanted) : std::nullopt;

    // An offer that is still there after two taps cannot be had, as when no ad will load.
    const bool tried = std::ranges::any_of(taps, [](const auto& entry) { return entry.second >= 2; });
    const bool retries = Contains(screen, {"FailPanel"});
    if (goesOn) return Wanted;
    return declines == (!takesOffers || tried || retries) ? Wanted : Wanted + 1;
}

bool Dialogs::Consider(std::optional<Vec2>& tap) {
    std::optional<std::pair<int, int>> best;
    Ref<Button> choice;
    Vec2 where;
    for (Ref<Button> button : FindComponents<Button>()) {
        if (!EventSystem::IsShown(button->Owner())) continue;
        const std::optional<int> rank = Rank(*button);
        const std::optional<Vec2> point = rank ? EventSystem::TouchPoint(button->Owner()) : std::nullopt;
        if (!point) continue;
        const std::pair order(*rank, taps[button->InstanceId()]);
        if (best && *best <= order) continue;
        std::tie(best, choice, where) = std::tuple(order, button, *point);
    }

    const double waited = Time::UnscaledNow() - lastChange;
    if (!choice) {
        // An ad, or one dialog giving way to the next, is no reason to forget.
        if (waited > 3 * Patience) taps.clear();
        firstSight = Time::UnscaledNow();
        return false;
    }
    const double looked = Time::UnscaledNow() - firstSight;
    if (looked >= (best->first == Wanted ? Glance : Patience)) {
        tap = where;
        ++taps[choice->InstanceId()];
        lastChange = firstSight = Time::UnscaledNow();
    }
    return true;
}
