#pragma once

#include "framework/MonoSingleton.h"

/// The stats of the current run, which gates raise and lower, and the three numbers that the arms work with.
class SessionData : public MonoSingleton<SessionData> {
public:
    float CollectedMoneyInLevel = 0;
    /// Set when the player leaves the merge area.
    bool IsEventFinished = false;
    int LevelCompletedStarCount = 3;

    /// Resets the run. The power level is left as it is.
    void Init();

    float FireRateLevel() const { return fireRateLevel; }
    float RangeLevel() const { return rangeLevel; }
    float WeaponYearLevel() const { return weaponYearLevel; }
    float PowerLevel() const { return powerLevel; }
    void SetFireRateLevel(float value) { SetLevel(fireRateLevel, value); }
    void SetRangeLevel(float value) { SetLevel(rangeLevel, value); }
    void SetWeaponYearLevel(float value) { SetLevel(weaponYearLevel, value); }
    void SetPowerLevel(float value) { SetLevel(powerLevel, value); }

    // The levels with their permanent upgrades.
    static float CurrentFireRateLevel();
    static float CurrentRangeLevel();
    static float CurrentWeaponYear();
    static float CurrentPowerLevel() { return Instance()->powerLevel; }

    /// The arms' reach speed.
    static float CurrentFireRate() { return Instance()->Stats().fireRate; }
    /// The arms' longest reach.
    static float CurrentRange() { return Instance()->Stats().range; }
    /// The arms' damage.
    static float CurrentPower() { return Instance()->Stats().power; }

private:
    struct DerivedStats {
        float fireRate = 0;
        float range = 0;
        float power = 0;
    };

    /// An upgrade may be bought at any time, so the stats are good for one frame only.
    void Update() override { isCacheInvalid = true; }
    void SetLevel(float& level, float value);
    const DerivedStats& Stats();

    float fireRateLevel = 1;
    float rangeLevel = 1;
    float weaponYearLevel = 1;
    float powerLevel = 1;
    bool isCacheInvalid = true;
    DerivedStats cached;
};
