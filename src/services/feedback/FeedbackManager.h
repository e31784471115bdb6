#pragma once

#include "framework/MonoSingleton.h"
#include "framework/wait/Wait.h"

/// Turns game events into sound and touch. Callers name the event, never the sound or the haptic.
class FeedbackManager : public MonoSingleton<FeedbackManager> {
public:
    /// Admits so many plays in a window that the first of them opens.
    class FeedbackWaiter : public Object {
    public:
        /// Only the first call counts.
        void Init(int maxCount, float delay);
        /// Counts the play when it admits it.
        bool CanPlay();
        void PlayFeedback();
        void Reset();

    private:
        int currentCount = 0;
        int maxCount = 0;
        float delay = 0;
        bool isInit = false;
        bool isDelaying = false;
        Wait wait;
    };

    static constexpr float screamWaitDuration = 1;
    static constexpr int screamCountMax = 1;
    static constexpr float armHitWaitDuration = 1;
    static constexpr int armHitCountMax = 6;

    FeedbackManager();

    // These three are limited to so many a second.
    static void AlienHit();
    static void PlayScreamMan();
    static void PlayScreamWoman();

    static void PlayButtonClick(bool playSound = true, bool playHaptic = true);
    static void PlayShoot();
    static void PlayHitObstacle();
    static void PlayStarAnimation();
    static void AlienPull();
    static void ArmGateEnter();
    static void ArmMerge();
    static void MergeFail();
    static void ArmPut();
    static void ArmHit();
    static void ArmDead();
    static void PlayBarricadeCrash();
    static void PlayBonusMoneyClaim();
    static void PlayCar();
    static void StopCar();
    static void PlayEggDrop();
    static void PlayGlassBreak();
    static void PlayHitUfo();
    static void PlayObstacleInOut();
    static void PlayObstacleSaw();
    static void StopObstacleSaw();
    static void PlayPeopleDie();
    static void PlayPoliceWarning();
    static void PlayBulletShoot();
    /// Only during play.
    static void PlayStrechBody();
    static void PlaySoldierWarning();
    static void PlayUfoSoundIn();
    static void PlayUfoSoundOut();
    static void PlayWoodGateArmor();
    static void PlaySlimeGateArmor();
    static void PlayWallClimb();
    static void StopWallClimb();
    static void PlayWallLanding();
    static void PlayConfetti();
    static void PlayMoneyCollect();

    // Events that are silent by design.
    static void PlayPurchaseSuccess() {}
    static void PlayPopUpCancel() {}
    static void PlayAddLimb() {}
    static void PlayAddSlot() {}
    static void PlayRewardedAdSuccess() {}
    static void PlayLevelEndMultiplier(float /*pitch*/) {}
    static void PlayBodyTouch() {}
    static void PlaySlimeWalk() {}
    static void StopSlimeWalk() {}
    static void PlaySlimeArmorHit() {}

    /// Shows how a limiter is used; it plays nothing.
    void ExempleFeedbackWaiter();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameSceneLoaded();

    FeedbackWaiter feedbackWaiter;
    FeedbackWaiter armHits;
    FeedbackWaiter manScreams;
    FeedbackWaiter womanScreams;
};
