#pragma once

#include "framework/MonoSingleton.h"

/// The current score, and the best one that was ever stored.
class ScoreManager : public MonoSingleton<ScoreManager> {
public:
    static constexpr std::string_view BestScoreKey = "BestScoreKey";

    static inline Event<> OnScoreChange;

    static int Score() { return Instance()->score; }
    static void SetScore(int value);
    static double BestScore();
    static void SetBestScore(double value);
    /// Stores the score if it beats the best.
    static void SaveGains();

private:
    void Start() override { SetScore(0); }

    int score = 0;
};
