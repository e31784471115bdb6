/*
 * Plays sound effects on pooled players and keeps the sound and music volumes in step between
 * mixer and save. Requests go through PlaySound, which checks the master switch and the
 * first-level silence, then picks a clip and starts a player. A sound that has to be ended later
 * is kept as a Playback, which pairs the player with its play count. Callers must expect an empty
 * result, since silence, a type without clips or the lack of a player yields none.
 */
#include "services/sound/SoundManager.h"

#include "framework/extensions/TarvoIEnumerableExtensions.h"
#include "framework/pool/ObjectPooler.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/audio/AudioMixer.h"
#include "services/sound/SoundObject.h"

namespace {

constexpr float FirstLevelSilence = 5;
constexpr std::string_view SoundParameter = "SoundVolume", MusicParameter = "MusicVolume";

// Maps a linear volume to decibels: 1 gives 0 dB, 0.5 about -12 dB and 0.1 gives -40 dB. Zero is
// handled apart because its logarithm is minus infinity.
float Decibels(float volume) { return volume > 0 ? 40 * std::log10(volume) : AudioMixer::SilenceDb; }

}  // namespace

// The player must have been started already, since Play raises the count that is recorded here.
SoundManager::Playback::Playback(Ref<SoundObject> player) : player(player), number(player ? player->PlayCount() : 0) {}

void SoundManager::Playback::Stop() const {
    // If the handle holds count 3 and the player has since been started for another sound, its
    // count is 4 and nothing is stopped.
    if (player && player->PlayCount() == number) player->Stop();
}

void SoundManager::OnEnable() { GameManager::OnGameSceneLoad.Add(this, &SoundManager::OnGameSceneLoaded); }
void SoundManager::OnDisable() { GameManager::OnGameSceneLoad.Remove(this); }

void SoundManager::Start() {
    SetSoundVolume(SoundVolume());
    SetMusicVolume(MusicVolume());
}

// A reload kills the wait that would have ended the silence.
void SoundManager::OnGameSceneLoaded() {
    // While no sound has been asked for, the silence has not begun and stays due.
    if (!isFirstTime && !silence.IsAlive()) canPlaySound = true;
}

bool SoundManager::IsSilenced() {
    if (canPlaySound || SaveData::CurrentLevel() != 0) return false;
    // The silence runs from the first request, not from the start of the level: a sound asked for
    // at 2 s is dropped, and so are the others until about 7 s. The exchange lets the wait start
    // only once.
    if (std::exchange(isFirstTime, false))
        silence = Wait::JustWait(this, FirstLevelSilence).OnComplete([this] { canPlaySound = true; });
    return true;
}

Ref<SoundObject> SoundManager::PlaySound(Sounds type, bool isLoop, bool isRandom) {
    SoundManager& manager = *Instance();
    // The switch is tested first, so a request made while sounds are off does not start the
    // silence.
    if (!isActive || manager.IsSilenced()) return nullptr;
    auto definition = std::ranges::find(manager.allSounds, type, &SoundDefinition::Type);
    if (definition == manager.allSounds.end() || definition->Clips.empty()) return nullptr;
    Ref<SoundObject> player = ObjectPooler::GetPooledObject<SoundObject>();
    if (!player) return nullptr;

    player->SetClip(isRandom ? GetRandom(definition->Clips) : definition->Clips[0]);
    player->SetMixer(definition->Mixer);
    player->Owner().SetPosition(manager.Owner().Position());
    if (isLoop)
        player->PlayLoop();
    else
        player->Play();
    return player;
}

void SoundManager::PlayLevelEndMultiplier(float pitch) {
    if (Ref<SoundObject> player = PlaySound(Sounds::LevelEndMultiplier)) player->SetPitch(pitch);
}

// The car sound is not looped, so a playback whose handle is overwritten still ends by itself.
void SoundManager::PlayCar() { Instance()->carSound = PlaySound(Sounds::Car); }
void SoundManager::StopCar() { Instance()->carSound.Stop(); }

// A loop whose handle is overwritten could never be stopped, so these two end the last one first.

void SoundManager::PlayWallClimb() {
    StopWallClimb();
    Instance()->climbSound = PlaySound(Sounds::WallClimb, true);
}

void SoundManager::PlaySlimeWalk() {
    StopSlimeWalk();
    Instance()->slimeWalkSound = PlaySound(Sounds::SlimeWalk, true);
}

void SoundManager::StopWallClimb() { Instance()->climbSound.Stop(); }
void SoundManager::StopSlimeWalk() { Instance()->slimeWalkSound.Stop(); }

// An entry is added even when no sound came of it, which keeps starts and stops paired: if the
// first saw was silenced, the first stop removes its empty entry and the second saw runs on.
void SoundManager::PlayObstacleSaw() { Instance()->obstacleSawSounds.emplace_back(PlaySound(Sounds::ObstacleSaw, true)); }

void SoundManager::StopObstacleSaw() {
    std::deque<Playback>& saws = Instance()->obstacleSawSounds;
    if (saws.empty()) return;
    saws.front().Stop();
    saws.pop_front();
}

float SoundManager::SoundVolume() { return Clamp01(SaveData::SoundVolume()); }
float SoundManager::MusicVolume() { return Clamp01(SaveData::MusicVolume()); }

void SoundManager::SetSoundVolume(float value) {
    // The mixer takes decibels, while the save keeps the linear value that SoundVolume reads back.
    Instance()->soundMixer->mixer->SetFloat(SoundParameter, Decibels(value));
    SaveData::SetSoundVolume(value);
}

void SoundManager::SetMusicVolume(float value) {
    Instance()->musicMixer->mixer->SetFloat(MusicParameter, Decibels(value));
    SaveData::SetMusicVolume(value);
}

void SoundManager::Rename() {
    for (SoundDefinition& definition : allSounds) definition.Name = NameOf(definition.Type);
}

void SoundManager::SoundExamples() {
    // This saw is not in obstacleSawSounds, so StopObstacleSaw cannot reach it and the fade has to
    // end it.
    if (Ref<SoundObject> saw = PlaySound(Sounds::ObstacleSaw, true))
        saw->StopWithVolumeDown(std::string(SoundParameter), AudioMixer::SilenceDb, 2);
}

std::string_view SoundManager::NameOf(Sounds type) {
    // The value of the type is the index, so the names must keep the order of Sounds: ButtonClick
    // is 0 and SlimeArmorHit is 41. A value outside the table makes at() throw.
    static constexpr std::array<std::string_view, SoundCount> Names{"ButtonClick",     "StarAnimation",     "Shoot",
                                                                    "MoneyCollect",    "ObstacleHit",       "GateEnter",
                                                                    "UpgradePuff",     "GateHit",           "ArmMerge",
                                                                    "ArmPut",          "ArmGateEnter",      "HumanHold",
                                                                    "BarricadeCrash",  "BonusMoneyClaim",   "Car",
                                                                    "EggDrop",         "GlassBreak",        "HitUfo",
                                                                    "ObstacleInOut",   "ObstacleSaw",       "PeopleDie",
                                                                    "PoliceWarning",   "ScreamMan",         "ScreamWoman",
                                                                    "BulletShoot",     "StrechBody",        "SoldierWarning",
                                                                    "UfoSoundIn",      "UfoSoundOut",       "WoodGateArmor",
                                                                    "SlimeGateArmor",  "WallClimb",         "Confetti",
                                                                    "PurchaseSuccess", "PopUpCancel",       "AddLimb",
                                                                    "AddSlot",         "RewardedAdSuccess", "LevelEndMultiplier",
                                                                    "BodyTouch",       "SlimeWalk",         "SlimeArmorHit"};
    return Names.at(size_t(type));
}
