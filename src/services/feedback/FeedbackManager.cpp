/*
 * Pairs game moments with their sounds and haptics, so that callers need to know neither manager.
 * Most calls go straight through, but alien hits and the two kinds of scream first ask a
 * FeedbackWaiter, which lets a limited number through in each time window. The waiters live in the
 * singleton and are reset when the game scene loads.
 */
#include "services/feedback/FeedbackManager.h"

#include "game/flow/GameManager.h"
#include "services/haptics/HapticManager.h"
#include "services/sound/SoundManager.h"

namespace {

HapticManager& Haptic() { return *HapticManager::Instance(); }

}  // namespace

// Only the first call sets the limits; later ones change nothing.
void FeedbackManager::FeedbackWaiter::Init(int newMaxCount, float newDelay) {
    if (std::exchange(isInit, true)) return;
    maxCount = newMaxCount;
    delay = newDelay;
}

// More than a question: a true answer uses up one play, so ask once for each effect and play it
// when allowed.
bool FeedbackManager::FeedbackWaiter::CanPlay() {
    if (currentCount >= maxCount) return false;
    PlayFeedback();
    return true;
}

void FeedbackManager::FeedbackWaiter::PlayFeedback() {
    ++currentCount;
    // The first play opens the window and later ones do not extend it. With a limit of 2 and a
    // delay of 0.5, plays at 0 and 0.1 seconds pass, one at 0.2 is refused, and the count returns
    // to 0 at 0.5.
    if (std::exchange(isDelaying, true)) return;
    wait = Wait::JustWait(this, delay).OnComplete([this] {
        // Let go of the finished wait first, so that the Kill in Reset does not act on the wait
        // whose callback is running.
        wait = {};
        Reset();
    });
}

void FeedbackManager::FeedbackWaiter::Reset() {
    currentCount = 0;
    isDelaying = false;
    TarvoWait::Kill(wait);
}

FeedbackManager::FeedbackManager() {
    // The limits are copied here, so later changes to these fields do not reach the waiters. Men
    // and women have the same limits but separate counts, so neither uses up the other's screams.
    armHits.Init(armHitCountMax, armHitWaitDuration);
    manScreams.Init(screamCountMax, screamWaitDuration);
    womanScreams.Init(screamCountMax, screamWaitDuration);
}

void FeedbackManager::OnEnable() { GameManager::OnGameSceneLoad.Add(this, &FeedbackManager::OnGameSceneLoaded); }
void FeedbackManager::OnDisable() { GameManager::OnGameSceneLoad.Remove(this); }

// A reload kills the waits that would have ended the open windows.
void FeedbackManager::OnGameSceneLoaded() {
    for (FeedbackWaiter* limiter : {&feedbackWaiter, &armHits, &manScreams, &womanScreams}) limiter->Reset();
}

void FeedbackManager::ExempleFeedbackWaiter() {
    feedbackWaiter.Init(2, 0.5f);
    feedbackWaiter.CanPlay();
}

void FeedbackManager::AlienHit() {
    // A refused hit loses both its haptic and its sound. This is the call that armHits limits;
    // ArmHit does not go through it.
    if (!Instance()->armHits.CanPlay()) return;
    Haptic().AlienHit();
    SoundManager::PlayGateHit();
}

void FeedbackManager::PlayScreamMan() {
    if (Instance()->manScreams.CanPlay()) SoundManager::PlayScreamMan();
}

void FeedbackManager::PlayScreamWoman() {
    if (Instance()->womanScreams.CanPlay()) SoundManager::PlayScreamWoman();
}

void FeedbackManager::PlayButtonClick(bool playSound, bool playHaptic) {
    if (playSound) SoundManager::PlayButtonClick();
    if (playHaptic) Haptic().PlayButtonClick();
}

void FeedbackManager::PlayStrechBody() {
    // Outside the Gameplay state the request is dropped, not kept for later.
    if (GameManager::CurrentState() == GameStates::Gameplay) SoundManager::PlayStrechBody();
}

// From here to PlayConfetti each call uses one channel: haptics for MergeFail, PlayPeopleDie,
// PlayWallLanding and PlayConfetti, sound for the rest.
void FeedbackManager::PlayStarAnimation() { SoundManager::PlayStarAnimation(); }
void FeedbackManager::ArmGateEnter() { SoundManager::PlayArmGateEnter(); }
void FeedbackManager::MergeFail() { Haptic().MergeFail(); }
void FeedbackManager::PlayCar() { SoundManager::PlayCar(); }
void FeedbackManager::StopCar() { SoundManager::StopCar(); }
void FeedbackManager::PlayEggDrop() { SoundManager::PlayEggDrop(); }
void FeedbackManager::PlayGlassBreak() { SoundManager::PlayGlassBreak(); }
void FeedbackManager::PlayObstacleInOut() { SoundManager::PlayObstacleInOut(); }
void FeedbackManager::PlayObstacleSaw() { SoundManager::PlayObstacleSaw(); }
void FeedbackManager::StopObstacleSaw() { SoundManager::StopObstacleSaw(); }
void FeedbackManager::PlayPeopleDie() { Haptic().PlayPeopleDie(); }
void FeedbackManager::PlayPoliceWarning() { SoundManager::PlayPoliceWarning(); }
void FeedbackManager::PlayBulletShoot() { SoundManager::PlayBulletShoot(); }
void FeedbackManager::PlaySoldierWarning() { SoundManager::PlaySoldierWarning(); }
void FeedbackManager::PlayWoodGateArmor() { SoundManager::PlayWoodGateArmor(); }
void FeedbackManager::PlaySlimeGateArmor() { SoundManager::PlaySlimeGateArmor(); }
void FeedbackManager::PlayWallLanding() { Haptic().PlayWallLanding(); }
void FeedbackManager::PlayConfetti() { Haptic().PlayConfetti(); }

void FeedbackManager::PlayShoot() {
    SoundManager::PlayShoot();
    Haptic().PlayShoot();
}

void FeedbackManager::PlayHitObstacle() {
    SoundManager::PlayHitObstacle();
    Haptic().PlayHitObstacle();
}

void FeedbackManager::AlienPull() {
    SoundManager::HumanHold();
    Haptic().AlienPull();
}

void FeedbackManager::ArmMerge() {
    SoundManager::PlayArmMerge();
    Haptic().ArmMerge();
}

void FeedbackManager::ArmPut() {
    SoundManager::PlayArmPut();
    Haptic().ArmPut();
}

void FeedbackManager::ArmHit() {
    // ArmHit, ArmDead and PlayHitObstacle share this sound and differ only in their haptics.
    SoundManager::PlayHitObstacle();
    Haptic().ArmHit();
}

void FeedbackManager::ArmDead() {
    SoundManager::PlayHitObstacle();
    Haptic().ArmDead();
}

void FeedbackManager::PlayBarricadeCrash() {
    SoundManager::PlayBarricadeCrash();
    Haptic().PlayBarricadeCrash();
}

void FeedbackManager::PlayBonusMoneyClaim() {
    SoundManager::PlayBonusMoneyClaim();
    Haptic().PlayBonusMoneyClaim();
}

void FeedbackManager::PlayHitUfo() {
    SoundManager::PlayHitUfo();
    Haptic().PlayHitUfo();
}

void FeedbackManager::PlayUfoSoundIn() {
    SoundManager::PlayUfoSoundIn();
    Haptic().PlayUfoSoundIn();
}

void FeedbackManager::PlayUfoSoundOut() {
    SoundManager::PlayUfoSoundOut();
    Haptic().PlayUfoSoundOut();
}

void FeedbackManager::PlayWallClimb() {
    SoundManager::PlayWallClimb();
    Haptic().PlayWallClimb();
}

// Stops both channels, since PlayWallClimb starts both; the stops for the car and the saw deal
// with sound alone.
void FeedbackManager::StopWallClimb() {
    SoundManager::StopWallClimb();
    Haptic().StopWallClimb();
}

void FeedbackManager::PlayMoneyCollect() {
    SoundManager::PlayMoneyCollect();
    Haptic().PlayMoneyCollect();
}
