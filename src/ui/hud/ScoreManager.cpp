/*
 * Keeps the current score in the instance and the best one in the preferences, and raises the
 * event on every set, changed or not.
 */
#include "ui/hud/ScoreManager.h"

#include "framework/TKPlayerPrefs.h"

void ScoreManager::SetScore(int value) {
    Instance()->score = value;
    OnScoreChange.Raise();
}

double ScoreManager::BestScore() { return TKPlayerPrefs::GetDouble(BestScoreKey); }

void ScoreManager::SetBestScore(double value) { TKPlayerPrefs::SetDouble(BestScoreKey, value); }

void ScoreManager::SaveGains() {
    if (BestScore() < Score()) SetBestScore(Score());
}
