/*
 * Writes a score as text: the best one once on enabling, or the current one, followed through the
 * score event until disabling. A change stops any count that still runs and starts from the number
 * last shown, which `currentScore` holds.
 */
#include "ui/hud/ScoreUpdater.h"

#include "platform/canvas/Text.h"
#include "ui/hud/ScoreManager.h"

void ScoreUpdater::UpdateScore() {
    countRoutine.Stop();
    if (animate)
        countRoutine = StartRoutine(Count());
    else
        Show(ScoreManager::Score());
}

void ScoreUpdater::OnEnable() {
    scoreText->SetText(fmt::format("{}", isCurrentScore ? ScoreManager::Score() : ScoreManager::BestScore()));
    if (isCurrentScore) ScoreManager::OnScoreChange.Add(this, &ScoreUpdater::UpdateScore);
}

void ScoreUpdater::OnDisable() {
    ScoreManager::OnScoreChange.Remove(this);
    countRoutine.Stop();
    currentScore = 0;
    StopPulse();
}

Routine ScoreUpdater::Count() {
    const int steps = std::max(1, step);
    // The division drops the remainder: from 0 to 103 in 5 steps it gives 20, so 20, 40, 60 and 80
    // are shown, and the last Show sets the exact 103.
    const int increment = (ScoreManager::Score() - currentScore) / steps;
    for (int i = 1; i < steps; ++i) {
        if (useScaleAnimation) {
            StopPulse();
            scaleTween = tween::PunchScale(scoreText->Owner(), Vec3(targetScale - 1), animationTime / steps, 0, 0);
        }
        Show(currentScore + increment);
        co_await Seconds(animationTime / steps);
    }
    Show(ScoreManager::Score());
}

void ScoreUpdater::Show(int score) {
    currentScore = score;
    scoreText->SetText(fmt::format("{}{}", addScoreTitle ? "Score:" : "", score));
}

void ScoreUpdater::StopPulse() {
    scaleTween.Kill();
    if (scoreText) scoreText->Owner().SetLocalScale(1);
}
