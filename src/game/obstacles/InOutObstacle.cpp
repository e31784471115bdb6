/*
 * Runs a field of pins through its list of states, over and over, while the game is in play. For
 * each state all the pins sink together, then those marked in it rise and stand for its duration.
 * Sink and Rise each wait as long as their tweens take, so one move ends before the next begins.
 */
#include "game/obstacles/InOutObstacle.h"

#include "game/flow/GameManager.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "services/feedback/FeedbackManager.h"

namespace {

constexpr float HearingDistance = 40;

bool IsPlaying() { return GameManager::CurrentState() == GameStates::Gameplay; }

}  // namespace

void InOutObstacle::Start() {
    playerTransform = Player::Instance()->Owner();
    // Without states the loop in PlayPattern would never wait, and so never give the frame back.
    if (!states.empty()) StartRoutine(PlayPattern());
}

Routine InOutObstacle::PlayPattern() {
    co_await Until(IsPlaying);
    while (IsPlaying()) {
        for (const State& state : states) {
            // Play can end during any of the waits, so it is asked again before each move.
            if (IsPlaying()) co_await Sink();
            if (IsPlaying()) co_await Rise(state);
            co_await Seconds(state.Duration);
        }
    }
}

Routine InOutObstacle::Sink() {
    for (Ref<GameObject> pin : obstacles) tween::MoveY(pin, -inOutHeight, inOutTime).SetEase(Ease::InOutSine);
    co_await Seconds(inOutTime);
}

Routine InOutObstacle::Rise(State state) {
    for (size_t i = 0; i < obstacles.size(); ++i) {
        // The checked access throws if a state has fewer entries than there are pins.
        if (!state.Pins.at(i)) continue;
        tween::MoveY(obstacles[i], 0, inOutTime).SetEase(Ease::InOutSine);
        if (IsHeard()) FeedbackManager::PlayObstacleInOut();
    }
    co_await Seconds(inOutTime);
}

bool InOutObstacle::IsHeard() const {
    const float ahead = Owner().Position().z - playerTransform->Position().z;
    // Pins that the player has reached or passed are silent.
    return ahead > 0 && ahead <= HearingDistance;
}
