/*
 * Chooses a gesture whenever the finger has none queued, and plays one step of it each frame.
 * Decide goes from what lies on top to what lies beneath: the monkey's whims, then ads and
 * permission requests, then dialogs, and at last the menu, the merge area or the road. The first
 * that applies ends the decision, so nothing is touched through something that covers it, except
 * by the monkey.
 */
#include "tools/playtest/ScriptedPlayer.h"

#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/core/Time.h"
#include "platform/device/AdService.h"
#include "platform/device/NotificationService.h"
#include "platform/device/Screen.h"
#include "player/Player.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "tools/playtest/MergeMoves.h"
#include "tools/playtest/Steering.h"
#include "ui/hud/UiInputBlocker.h"

namespace {

constexpr int LookFrames = 6;
constexpr int MaxMergeMoves = 120;
/// The fastest that a thumb steers, in road units a frame.
constexpr float MaxSteerStep = 0.6f;

bool EveryFewFrames(int frames) { return Time::Frame() % frames == 0; }

}  // namespace

void ScriptedPlayer::Act() {
    if (!finger.IsBusy()) Decide();
    // Steps in the same frame as the decision. Slide queues a single step, so the queue is empty
    // again by the next frame and steering can react each time.
    finger.Step();
}

void ScriptedPlayer::Decide() {
    if (PlayTheMonkey() || AnswerTheDevice()) return;
    // A steering touch is released here, so it isn't held down while the game isn't ready.
    if (!GameManager::IsReady()) return finger.Lift();
    if (AnswerDialogs()) return;

    const GameStates state = GameManager::CurrentState();
    if (state == GameStates::MainMenu) {
        // The budgets for a merge area are refilled here. The code then runs on to the check for
        // Gameplay below, which ends the decision.
        mergeMoves = quietLooks = 0;
        adsLeft = 2;
        if (EveryFewFrames(30)) TapButton("StartButton");
    }
    if (state != GameStates::Gameplay) return finger.Lift();
    if (AlienSlotManager::Instance()->IsRunStarted()) return Steer();
    if (EveryFewFrames(LookFrames)) PlayMergeArea();
}

bool ScriptedPlayer::PlayTheMonkey() {
    if (kind != PlayerKind::Monkey) return false;
    if (monkeyGestures == 0) {
        // Between bursts the monkey returns false and plays on like the careful player; each
        // decision has a chance of 1 in 150 to start a new burst.
        if (random.Chance(1 / 150.f)) monkeyGestures = random.Range(3, 16);
        return false;
    }
    --monkeyGestures;
    const Vec2 at = Anywhere();
    const int gesture = random.Range(0, 4);
    if (gesture == 0) {
        const Vec2 to = Anywhere();
        finger.Drag(at, to, random.Range(1, 10));
    } else {
        finger.Tap(at);
    }
    // Gesture 1 taps the same spot twice, 0 drags, and the others tap once.
    if (gesture == 1) finger.Tap(at);
    finger.Rest(random.Range(0, 8));
    return true;
}

Vec2 ScriptedPlayer::Anywhere() {
    // Pure chance would seldom find a small button, and so never see what is behind it.
    std::vector<Vec2> buttons;
    if (random.Chance(0.4f)) {
        for (Ref<Button> button : FindComponents<Button>())
            if (auto point = EventSystem::TouchPoint(button->Owner())) buttons.push_back(*point);
    }
    // An empty list, by chance or because no button can be touched, falls through to a random
    // point.
    if (!buttons.empty()) return buttons[size_t(random.Range(0, int(buttons.size())))];
    return Screen::Size() * Vec2{random.Value(), random.Value()};
}

bool ScriptedPlayer::AnswerTheDevice() {
    if (const AdService* ads = AdService::Existing(); ads && ads->Showing()) {
        if (ads->SecondsLeft() <= 0) finger.Tap(ads->CloseButtonPosition());
    } else if (auto* notifications = NotificationService::Existing();
               notifications && notifications->Permission() == NotificationPermission::Pending) {
        finger.Tap(notifications->AnswerButtonPosition(kind != PlayerKind::Idle));
    } else {
        return false;
    }
    // Also reached while an ad still counts down: the player just waits, and true keeps it from
    // touching the game.
    finger.Rest(LookFrames);
    return true;
}

bool ScriptedPlayer::AnswerDialogs() {
    // Between looks the last answer stands, so a dialog seen at frame 12 still holds back the game
    // at frame 13.
    if (!EveryFewFrames(LookFrames)) return dialogIsUp;
    std::optional<Vec2> tap;
    dialogIsUp = dialogs.Consider(tap);
    if (dialogIsUp) finger.Lift();
    if (tap) finger.Tap(*tap);
    return dialogIsUp;
}

void ScriptedPlayer::PlayMergeArea() {
    using enum TutorialStep;
    // After 120 moves even an eager player does only what the tutorial demands, or drags if the
    // alien can't move, and otherwise goes on to the run.
    const bool eager = kind != PlayerKind::Idle && mergeMoves < MaxMergeMoves;
    // Whatever catches a touch in the middle of the screen would catch a drag too.
    const Ref<GameObject> cover = EventSystem::Raycast(Screen::Size() / 2);
    if (Player::Instance()->CurrentState() != Player::States::EventRun ||
        (cover && cover->GetComponentInParent<UiInputBlocker>()))
        return;

    const bool mustDrag = TutorialManager::IsAt({MergeArm, MergeLeg}) || !AlienSlotManager::Instance()->CanMove();
    const bool mustBuy = TutorialManager::IsAt({BuyLeg, BuyLeg2, BuySlot});
    if (auto drag = eager || mustDrag ? ChooseLimbDrag() : std::nullopt) {
        finger.Drag(drag->from, drag->to, 6);
    } else if (auto paid = eager || mustBuy ? ChooseUpgrade(false) : std::nullopt) {
        finger.Tap(*paid);
    } else if (auto rewarded = eager && adsLeft > 0 ? ChooseUpgrade(true) : std::nullopt) {
        // Spent on the tap, whether or not an ad then shows.
        --adsLeft;
        finger.Tap(*rewarded);
    } else {
        // A button may be on its way in.
        if (++quietLooks > 5) TapButton("Move");
        // Leaves before the reset below, so quiet looks add up: the sixth in a row taps Move, and
        // so does each one after it until a move is made.
        return;
    }
    ++mergeMoves;
    quietLooks = 0;
    finger.Rest(4);
}

void ScriptedPlayer::Steer() {
    const Player& alien = *Player::Instance();
    // In this step the goal swings between -2 and 2: past 1.5 it turns to -2, past -1.5 to 2, and
    // in between it stays as it was, starting at 2.
    if (TutorialManager::IsAt({TutorialStep::Swerve}))
        wantedX = alien.TargetXPosition() > 1.5f ? -2.f : alien.TargetXPosition() < -1.5f || wantedX == 0 ? 2.f : wantedX;
    else if (kind == PlayerKind::Idle)
        wantedX = 0;
    else if (EveryFewFrames(3))
        wantedX = ChooseRoadX(alien);

    const float step = Clamp(wantedX - alien.TargetXPosition(), -MaxSteerStep, MaxSteerStep);
    // A tiny remainder is ignored; the finger stays down and still.
    if (std::abs(step) < 0.02f) return;
    // Slide takes pixels, so the step in road units is divided by the sensitivity and the screen's
    // scale.
    finger.Slide(step / SettingsManager::GameSettings().CharacterSideMovementSensitivity / InputManager::ScreenToCm());
}

void ScriptedPlayer::TapButton(std::string_view name) {
    for (Ref<Button> button : FindComponents<Button>()) {
        // Buttons may share a name; the first that is shown and can be touched is tapped, and if
        // there is none, nothing happens.
        if (button->Owner().Name() != name || !EventSystem::IsShown(button->Owner())) continue;
        if (auto point = EventSystem::TouchPoint(button->Owner())) return finger.Tap(*point);
    }
}
