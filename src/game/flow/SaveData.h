/*
 * Pairs the keys of saved values with readers and writers, so that the key's text and the value
 * for a missing entry are settled in one place. A reader passes TKPlayerPrefs the key and, where
 * one is named, a fallback; a writer passes the key and the new value. Each writer touches one key
 * only, so values that belong together need a call each from the caller. Writers store what they
 * are given, and limits and comparisons are left to the caller.
 */
#pragma once

#include "framework/TKPlayerPrefs.h"
#include "platform/device/Prefs.h"

/// The catalogue of stored keys, which are the save format. Nothing is cached: each call reads or writes the store.
namespace SaveData {

using Key = TKPlayerPrefs::Key;

/// Counts from 0.
inline constexpr Key CurrentLevelKey = "CurrentLevel";
inline int CurrentLevel() { return TKPlayerPrefs::GetCount(CurrentLevelKey); }
inline void SetCurrentLevel(int value) { TKPlayerPrefs::SetInt(CurrentLevelKey, value); }

/// Set from a level's completion until the player goes on from it, so that a game that stops in between goes on to the
/// next level when it starts again, rather than paying the finished one twice.
inline constexpr Key CompletedLevelKey = "CompletedLevel";
// Levels count from 0, so -1 is what means that none is waiting: after level 0 is finished the key
// holds 0, which a fallback of 0 could not tell from a missing entry.
inline int CompletedLevel() { return TKPlayerPrefs::GetInt(CompletedLevelKey, -1); }
inline void SetCompletedLevel(int value) { TKPlayerPrefs::SetInt(CompletedLevelKey, value); }
inline void ClearCompletedLevel() { Prefs::DeleteKey(CompletedLevelKey); }

/// The furthest row of the end road at which a run has stopped.
inline constexpr Key HighScoreKey = "HighScore";
// The fallback lies below row 0, so that even a first run that stops there counts as further than
// no run at all.
inline int HighScore() { return TKPlayerPrefs::GetInt(HighScoreKey, -1); }
// Keeps no maximum of its own: a lower value replaces a higher one, so compare with HighScore()
// before the call.
inline void SetHighScore(int value) { TKPlayerPrefs::SetInt(HighScoreKey, value); }

/// How often the UFO has been reached: the chapter.
inline constexpr Key EndRoadLevelKey = "EndRoadLevel";
inline int EndRoadLevel() { return TKPlayerPrefs::GetCount(EndRoadLevelKey); }
inline void SetEndRoadLevel(int value) { TKPlayerPrefs::SetInt(EndRoadLevelKey, value); }

/// Set until the map has shown the advance.
inline constexpr Key UfoReach = "UfoReach";
inline bool IsUfoReached() { return TKPlayerPrefs::GetBool(UfoReach, false); }
inline void SetIsUfoReached(bool value) { TKPlayerPrefs::SetBool(UfoReach, value); }

inline constexpr Key MapTutorialKey = "MapTutorial";
inline bool IsMapTutorialCompleted() { return TKPlayerPrefs::GetBool(MapTutorialKey, false); }
inline void SetIsMapTutorialCompleted(bool value) { TKPlayerPrefs::SetBool(MapTutorialKey, value); }

inline constexpr Key ArmExperienceKey = "ArmExperience";
inline int ArmExperience() { return TKPlayerPrefs::GetCount(ArmExperienceKey); }
inline void SetArmExperience(int value) { TKPlayerPrefs::SetInt(ArmExperienceKey, value); }

inline constexpr Key First10thArmGiftKey = "First10thArmGift";
inline bool Is10thArmGiftShown() { return TKPlayerPrefs::GetBool(First10thArmGiftKey, false); }
inline void SetIs10thArmGiftShown(bool value) { TKPlayerPrefs::SetBool(First10thArmGiftKey, value); }

// The trailing "Key" is part of the stored text here. Changing it would cut existing saves off
// from their value.
inline constexpr Key MaximumUnlockedLimbLevelKey = "MaximumUnlockedLimbLevelKey";
// The counts above pass no second argument; this one passes 2, so a player without the entry
// starts from limb level 2.
inline int MaximumUnlockedLimbLevel() { return TKPlayerPrefs::GetCount(MaximumUnlockedLimbLevelKey, 2); }
inline void SetMaximumUnlockedLimbLevel(int value) { TKPlayerPrefs::SetInt(MaximumUnlockedLimbLevelKey, value); }

/// Slots won in bonus levels.
inline constexpr Key BonusRoundSlotBonusKey = "BonusRoundSlotBonus";
// Also serves as the number of the next bonus level through BonusRoundLevel(): a value of 3 means
// three slots won and level 3, the fourth, up next.
inline int BonusRoundSlotBonus() { return TKPlayerPrefs::GetCount(BonusRoundSlotBonusKey); }
inline void SetBonusRoundSlotBonus(int value) { TKPlayerPrefs::SetInt(BonusRoundSlotBonusKey, value); }

/// Set until the merge area has granted the slot.
inline constexpr Key IsBonusSlotCollectedKey = "BonusSlotCollected";
inline bool IsBonusSlotCollected() { return TKPlayerPrefs::GetBool(IsBonusSlotCollectedKey, false); }
inline void SetIsBonusSlotCollected(bool value) { TKPlayerPrefs::SetBool(IsBonusSlotCollectedKey, value); }

/// Slots won by reaching the UFO.
inline constexpr Key LevelEndReachSlotBonusKey = "LevelEndReachSlotBonus";
inline int LevelEndReachSlotBonus() { return TKPlayerPrefs::GetCount(LevelEndReachSlotBonusKey); }
inline void SetLevelEndReachSlotBonus(int value) { TKPlayerPrefs::SetInt(LevelEndReachSlotBonusKey, value); }

inline constexpr Key IsLevelEndReachSlotBonusCollectedKey = "IsLevelEndReachSlotBonusCollected";
inline bool IsLevelEndReachSlotBonusCollected() { return TKPlayerPrefs::GetBool(IsLevelEndReachSlotBonusCollectedKey, false); }
inline void SetIsLevelEndReachSlotBonusCollected(bool value) {
    TKPlayerPrefs::SetBool(IsLevelEndReachSlotBonusCollectedKey, value);
}

/// The number of starts.
inline constexpr Key SessionIDKey = "TK_SessionIDKey";
inline int SessionID() { return TKPlayerPrefs::GetCount(SessionIDKey); }
inline void SetSessionID(int value) { TKPlayerPrefs::SetInt(SessionIDKey, value); }

/// Multiplier steps owned.
inline constexpr Key MoneyLoopMultiplierKey = "MoneyMultiplierKey";
inline int MoneyLoopMultiplier() { return TKPlayerPrefs::GetCount(MoneyLoopMultiplierKey); }
inline void SetMoneyLoopMultiplier(int value) { TKPlayerPrefs::SetInt(MoneyLoopMultiplierKey, value); }

/// Not a flag: the loop count at which the offer last showed.
inline constexpr Key MoneyLoopMultiplierShownKey = "MoneyMultiplierShownKey";
// Compare it with a loop count, and do not test it as a condition, where any count but 0 would
// pass as true.
inline int IsMoneyLoopMultiplierShown() { return TKPlayerPrefs::GetCount(MoneyLoopMultiplierShownKey); }
inline void SetIsMoneyLoopMultiplierShown(int value) { TKPlayerPrefs::SetInt(MoneyLoopMultiplierShownKey, value); }

inline constexpr Key MiniAlienFirstShownKey = "MiniAlienFirstShownKey";
inline bool MiniAlienFirstShown() { return TKPlayerPrefs::GetBool(MiniAlienFirstShownKey, false); }
inline void SetMiniAlienFirstShown(bool value) { TKPlayerPrefs::SetBool(MiniAlienFirstShownKey, value); }

inline constexpr Key Extra2ArmsFirstShownKey = "Extra2ArmsFirstShownKey";
inline bool Extra2ArmsFirstShown() { return TKPlayerPrefs::GetBool(Extra2ArmsFirstShownKey, false); }
inline void SetExtra2ArmsFirstShown(bool value) { TKPlayerPrefs::SetBool(Extra2ArmsFirstShownKey, value); }

/// A shooter has spotted the alien before.
inline constexpr Key IsEnemyTriggeredKey = "IsEnemyTriggered";
inline bool IsEnemyTriggered() { return TKPlayerPrefs::GetBool(IsEnemyTriggeredKey, false); }
inline void SetIsEnemyTriggered(bool value) { TKPlayerPrefs::SetBool(IsEnemyTriggeredKey, value); }

inline constexpr Key IsFirstBulletKey = "IsFirstBullet";
// Starts as true, where the flags above start as false, so a new save answers yes until false is
// written.
inline bool IsFirstBullet() { return TKPlayerPrefs::GetBool(IsFirstBulletKey, true); }
inline void SetIsFirstBullet(bool value) { TKPlayerPrefs::SetBool(IsFirstBulletKey, value); }

inline constexpr Key EnemyIndexKey = "EnemyIndex";
inline int EnemyIndex() { return TKPlayerPrefs::GetCount(EnemyIndexKey); }
inline void SetEnemyIndex(int value) { TKPlayerPrefs::SetInt(EnemyIndexKey, value); }

inline constexpr Key IsEndRoadLevelAdjustedKey = "IsEndRoadLevelAdjusted";
inline bool IsEndRoadLevelAdjusted() { return TKPlayerPrefs::GetBool(IsEndRoadLevelAdjustedKey, false); }
inline void SetIsEndRoadLevelAdjusted(bool value) { TKPlayerPrefs::SetBool(IsEndRoadLevelAdjustedKey, value); }

inline constexpr Key SoundVolumeKey = "SoundVolume";
// Falls back to 1, so that a missing entry does not mean silence; a stored 0 is still read back as
// 0.
inline float SoundVolume() { return TKPlayerPrefs::GetFloat(SoundVolumeKey, 1); }
inline void SetSoundVolume(float value) { TKPlayerPrefs::SetFloat(SoundVolumeKey, value); }

inline constexpr Key MusicVolumeKey = "MusicVolume";
inline float MusicVolume() { return TKPlayerPrefs::GetFloat(MusicVolumeKey, 1); }
inline void SetMusicVolume(float value) { TKPlayerPrefs::SetFloat(MusicVolumeKey, value); }

inline constexpr Key HapticKey = "Haptic";
inline bool Haptic() { return TKPlayerPrefs::GetBool(HapticKey, true); }
inline void SetHaptic(bool value) { TKPlayerPrefs::SetBool(HapticKey, value); }

/// The bonus level to be played next, counted from 0.
inline int BonusRoundLevel() { return BonusRoundSlotBonus(); }

/// One limb level for each slot of the merge area.
inline constexpr Key AllSlotsDataKey = "AllSlotsData";
// An entry's place in the list is its slot, so the order is part of the save: {1, 0, 3} puts level
// 3 in the third slot. No fallback is passed here, unlike in ClaimLimbs(), so check the size
// before indexing.
inline std::vector<int> AllSlotsData() { return TKPlayerPrefs::GetIntArray(AllSlotsDataKey); }
// Replaces the whole list. To change one slot, read the list, edit that copy and write it back
// complete.
inline void SetAllSlotsData(const std::vector<int>& value) { TKPlayerPrefs::SetIntArray(AllSlotsDataKey, value); }

/// The levels of reward limbs that wait for the merge area.
inline constexpr Key ClaimLimbsKey = "ClaimLimbs";
inline std::vector<int> ClaimLimbs() { return TKPlayerPrefs::GetIntArray(ClaimLimbsKey, std::vector<int>()); }
// To add a limb, append it to the list that ClaimLimbs() returns; writing the new one alone would
// drop those still waiting.
inline void SetClaimLimbs(const std::vector<int>& value) { TKPlayerPrefs::SetIntArray(ClaimLimbsKey, value); }

// The name is used as the key itself, with nothing added, so a name that equals a key of this
// catalogue would share its entry.
inline bool GetObjectIsUnlocked(Key objectName) { return TKPlayerPrefs::GetBool(objectName); }
inline void SetObjectIsUnlocked(Key objectName, bool isUnlocked) { TKPlayerPrefs::SetBool(objectName, isUnlocked); }

// A prefix: the functions below add the index to it, and index 3 is stored under "Map3".
// Renumbering the maps would therefore hand their unlocks to others.
inline constexpr Key MapKey = "Map";
inline bool IsMapUnlocked(int index) { return GetObjectIsUnlocked(std::string(MapKey) + std::to_string(index)); }
inline void UnlockMap(int index) { SetObjectIsUnlocked(std::string(MapKey) + std::to_string(index), true); }

inline constexpr Key CollectableKey = "Collectable";
// Index 12 reads "Collectable12". The index is not checked: -1 would simply name one more entry,
// "Collectable-1".
inline bool IsCollectableUnlocked(int index) { return GetObjectIsUnlocked(std::string(CollectableKey) + std::to_string(index)); }
inline void UnlockCollectable(int index) { SetObjectIsUnlocked(std::string(CollectableKey) + std::to_string(index), true); }

namespace PopUp {

// The namespaces divide the code but not the store; there the prefixes in the text keep these
// entries apart from the others.
inline constexpr Key MiniAlienPurchaseShownKey = "TK_Popup_MiniAlienPurchaseShownKey";
inline bool MiniAlienPurchaseShown() { return TKPlayerPrefs::GetBool(MiniAlienPurchaseShownKey, false); }
inline void SetMiniAlienPurchaseShown(bool value) { TKPlayerPrefs::SetBool(MiniAlienPurchaseShownKey, value); }

inline constexpr Key MiniAlienNoAdsShownKey = "TK_Popup_MiniAlienNoAdsShownKey";
inline bool MiniAlienNoAdsShown() { return TKPlayerPrefs::GetBool(MiniAlienNoAdsShownKey, false); }
inline void SetMiniAlienNoAdsShown(bool value) { TKPlayerPrefs::SetBool(MiniAlienNoAdsShownKey, value); }

inline constexpr Key FreeLimbAvailableKey = "TK_Popup_FreeLimbAvailableKey";
inline bool FreeLimbAvailable() { return TKPlayerPrefs::GetBool(FreeLimbAvailableKey, false); }
inline void SetFreeLimbAvailable(bool value) { TKPlayerPrefs::SetBool(FreeLimbAvailableKey, value); }

}  // namespace PopUp

namespace Notification {

inline constexpr Key IsPermissionGrantedKey = "TK_Noti_IsPermissionGrantedKey";
// This is the answer last written, not a question to the system, so it can lag behind a change
// made in the device's settings.
inline bool IsPermissionGranted() { return TKPlayerPrefs::GetBool(IsPermissionGrantedKey, false); }
inline void SetIsPermissionGranted(bool value) { TKPlayerPrefs::SetBool(IsPermissionGrantedKey, value); }

inline constexpr Key RequestPermissionLevelKey = "TK_Noti_RequestPermissionLevelKey";
inline int RequestPermissionLevel() { return TKPlayerPrefs::GetCount(RequestPermissionLevelKey); }
inline void SetRequestPermissionLevel(int value) { TKPlayerPrefs::SetInt(RequestPermissionLevelKey, value); }

inline constexpr Key RequestPermissionCountKey = "TK_Noti_RequestPermissionCountKey";
inline int RequestPermissionCount() { return TKPlayerPrefs::GetCount(RequestPermissionCountKey); }
// Takes the new total, not a step: one more request is written as RequestPermissionCount() + 1.
inline void SetRequestPermissionCount(int value) { TKPlayerPrefs::SetInt(RequestPermissionCountKey, value); }

inline constexpr Key LastRequestShownSessionIDKey = "TK_Noti_LastRequestShownSessionIDKey";
// -1 can match no SessionID(), which counts starts upward from 0, so a player who was never asked
// is not taken for one asked in this session.
inline int LastRequestShownSessionID() { return TKPlayerPrefs::GetInt(LastRequestShownSessionIDKey, -1); }
inline void SetLastRequestShownSessionID(int value) { TKPlayerPrefs::SetInt(LastRequestShownSessionIDKey, value); }

}  // namespace Notification

}  // namespace SaveData
