/*
 * Offers sound effects as static calls, so that game code needs no reference to the manager. The
 * Play functions end in PlaySound, which looks up the definition of the type in the instance's
 * list. Short sounds are started and forgotten, while the car, climb, slime walk and saw sounds
 * leave a handle in the instance for their Stop functions.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/MonoSingleton.h"
#include "framework/wait/Wait.h"
#include "platform/core/Static.h"

class AudioClip;
class SoundObject;
struct AudioMixerGroup;

/// Plays the sound effects on pooled players, and owns the two volume settings.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    // The values count up from 0 and index the name table in NameOf, so a new entry must go to the
    // same place in both.
    enum class Sounds {
        ButtonClick,
        StarAnimation,
        Shoot,
        MoneyCollect,
        ObstacleHit,
        GateEnter,
        UpgradePuff,
        GateHit,
        ArmMerge,
        ArmPut,
        ArmGateEnter,
        HumanHold,
        BarricadeCrash,
        BonusMoneyClaim,
        Car,
        EggDrop,
        GlassBreak,
        HitUfo,
        ObstacleInOut,
        ObstacleSaw,
        PeopleDie,
        PoliceWarning,
        ScreamMan,
        ScreamWoman,
        BulletShoot,
        StrechBody,
        SoldierWarning,
        UfoSoundIn,
        UfoSoundOut,
        WoodGateArmor,
        SlimeGateArmor,
        WallClimb,
        Confetti,
        PurchaseSuccess,
        PopUpCancel,
        AddLimb,
        AddSlot,
        RewardedAdSuccess,
        LevelEndMultiplier,
        BodyTouch,
        SlimeWalk,
        SlimeArmorHit
    };
    // Holds only while SlimeArmorHit stays last: its value 41 gives 42 sounds.
    static constexpr int SoundCount = int(Sounds::SlimeArmorHit) + 1;

    // PlaySound finds a definition by its Type, and the first match wins. Name is a label that the
    // lookup ignores.
    struct SoundDefinition {
        std::string Name;
        Sounds Type = Sounds::ButtonClick;
        // With an empty list the type makes no sound. Unless a random clip is asked for, the first
        // one is played.
        std::vector<std::shared_ptr<const AudioClip>> Clips;
        std::shared_ptr<AudioMixerGroup> Mixer;
    };

    std::vector<SoundDefinition> allSounds;
    // The sound volume is set on the mixer of this group, while a single sound is routed through
    // the group in its own definition.
    std::shared_ptr<AudioMixerGroup> soundMixer;
    std::shared_ptr<AudioMixerGroup> musicMixer;
    Sounds soundTest = Sounds::ButtonClick;

    /// The master switch of all sound effects.
    static inline Static<bool> isActive{true};

    /// Empty when nothing plays.
    static Ref<SoundObject> PlaySound(Sounds type, bool isLoop = false, bool isRandom = false);

    // Wrappers like this one drop the returned player, so the caller has no handle to stop the
    // sound with.
    static void PlayButtonClick() { PlaySound(Sounds::ButtonClick); }
    static void PlayStarAnimation() { PlaySound(Sounds::StarAnimation); }
    static void PlayShoot() { PlaySound(Sounds::Shoot); }
    static void PlayMoneyCollect() { PlaySound(Sounds::MoneyCollect); }
    static void PlayHitObstacle() { PlaySound(Sounds::ObstacleHit); }
    static void PlayGateEnter() { PlaySound(Sounds::GateEnter); }
    static void PlayUpgradePuff() { PlaySound(Sounds::UpgradePuff); }
    static void PlayGateHit() { PlaySound(Sounds::GateHit); }
    static void PlayArmMerge() { PlaySound(Sounds::ArmMerge); }
    static void PlayArmPut() { PlaySound(Sounds::ArmPut); }
    static void PlayArmGateEnter() { PlaySound(Sounds::ArmGateEnter); }
    static void HumanHold() { PlaySound(Sounds::HumanHold); }
    static void PlayBarricadeCrash() { PlaySound(Sounds::BarricadeCrash); }
    static void PlayBonusMoneyClaim() { PlaySound(Sounds::BonusMoneyClaim); }
    static void PlayEggDrop() { PlaySound(Sounds::EggDrop); }
    static void PlayGlassBreak() { PlaySound(Sounds::GlassBreak); }
    static void PlayHitUfo() { PlaySound(Sounds::HitUfo); }
    static void PlayObstacleInOut() { PlaySound(Sounds::ObstacleInOut); }
    static void PlayPeopleDie() { PlaySound(Sounds::PeopleDie); }
    static void PlayPoliceWarning() { PlaySound(Sounds::PoliceWarning); }
    // The two screams pick one of their clips at random on each call.
    static void PlayScreamMan() { PlaySound(Sounds::ScreamMan, false, true); }
    static void PlayScreamWoman() { PlaySound(Sounds::ScreamWoman, false, true); }
    static void PlayBulletShoot() { PlaySound(Sounds::BulletShoot); }
    static void PlayStrechBody() { PlaySound(Sounds::StrechBody); }
    static void PlaySoldierWarning() { PlaySound(Sounds::SoldierWarning); }
    static void PlayUfoSoundIn() { PlaySound(Sounds::UfoSoundIn); }
    static void PlayUfoSoundOut() { PlaySound(Sounds::UfoSoundOut); }
    static void PlayWoodGateArmor() { PlaySound(Sounds::WoodGateArmor); }
    static void PlaySlimeGateArmor() { PlaySound(Sounds::SlimeGateArmor); }
    static void PlayConfetti() { PlaySound(Sounds::Confetti); }
    static void PlayPurchaseSuccess() { PlaySound(Sounds::PurchaseSuccess); }
    static void PlayPopUpCancel() { PlaySound(Sounds::PopUpCancel); }
    static void PlayAddLimb() { PlaySound(Sounds::AddLimb); }
    static void PlayAddSlot() { PlaySound(Sounds::AddSlot); }
    static void PlayRewardedAdSuccess() { PlaySound(Sounds::RewardedAdSuccess); }
    static void PlayBodyTouch() { PlaySound(Sounds::BodyTouch); }
    static void PlaySlimeArmorHit() { PlaySound(Sounds::SlimeArmorHit); }
    // The pitch applies to this playback; the player's CleanUp sets it back to 1.
    static void PlayLevelEndMultiplier(float pitch);
    static void PlayCar();
    static void StopCar();
    // Each call adds one more loop, so each needs its own StopObstacleSaw.
    static void PlayObstacleSaw();
    /// Stops the oldest saw.
    static void StopObstacleSaw();
    // One climb loop is tracked at a time: a second call ends the first.
    static void PlayWallClimb();
    static void StopWallClimb();
    static void PlaySlimeWalk();
    static void StopSlimeWalk();

    /// 0..1, stored; 0 is silence.
    static float SoundVolume();
    // Changes the mixer and the save in the same call.
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);

    void SoundTest() { PlaySound(soundTest); }
    /// Names each definition after its type.
    void Rename();
    /// Shows how a loop is faded out.
    void SoundExamples();
    static std::string_view NameOf(Sounds type);

private:
    /// One playback. Its player goes on to serve other sounds, which stopping this one must leave alone.
    class Playback {
    public:
        // Makes an empty handle, on which Stop does nothing.
        Playback() = default;
        // Not explicit, so that the result of PlaySound can be assigned to a handle directly. A
        // null player gives an empty handle.
        Playback(Ref<SoundObject> player);
        void Stop() const;

    private:
        Ref<SoundObject> player;
        // The player's play count when the handle was made. A different count now means that the
        // player has moved on to another sound.
        int number = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGameSceneLoaded();
    /// True during the first seconds of the first level, which begin with the first sound asked for.
    bool IsSilenced();

    Playback carSound;
    Playback climbSound;
    Playback slimeWalkSound;
    // Oldest first, including empty handles for saws that made no sound.
    std::deque<Playback> obstacleSawSounds;
    Wait silence;
    // Together with isFirstTime this gives three states of the silence: not begun (false, true),
    // running (false, false) and over (true, false). Levels other than 0 play sounds whatever
    // these flags say.
    bool canPlaySound = false;
    bool isFirstTime = true;
};
