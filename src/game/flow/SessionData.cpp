/*
 * Turns the run's levels into arm stats, which are computed together and kept until a setter or
 * the next frame marks them stale.
 */
#include "game/flow/SessionData.h"

#include "framework/extensions/TarvoVectorExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameSettings.h"
#include "progression/upgrades/TarvoUpgradeManager.h"

namespace {

float StatAt(float level, float minLevel, float maxLevel, Vec2 minMaxValue, const Curve& curve) {
    // With limits 10 and 30, level 20 lies 0.5 of the way; the curve reshapes that share before it
    // picks a value between the two ends.
    return TarvoVectorExtensions::Lerp(minMaxValue, curve.Evaluate(InverseLerp(minLevel, maxLevel, level)));
}

}  // namespace

void SessionData::Init() {
    Log::Info("SessionData.Init()");
    const GameSettings& settings = SettingsManager::GameSettings();
    SetFireRateLevel(settings.FireRateMinLevel);
    SetRangeLevel(settings.RangeMinLevel);
    SetWeaponYearLevel(0);
    CollectedMoneyInLevel = 0;
}

void SessionData::SetLevel(float& level, float value) {
    level = value;
    isCacheInvalid = true;
}

float SessionData::CurrentFireRateLevel() {
    // The upgrade is added on reading and not stored, so gates that add to the plain level do not
    // count it again.
    return Instance()->fireRateLevel + TarvoUpgradeManager::GetPower(UpgradeType::ArmSpeed);
}

float SessionData::CurrentRangeLevel() { return Instance()->rangeLevel + TarvoUpgradeManager::GetPower(UpgradeType::Range); }

float SessionData::CurrentWeaponYear() {
    return Instance()->weaponYearLevel + TarvoUpgradeManager::GetPower(UpgradeType::WeaponYear);
}

const SessionData::DerivedStats& SessionData::Stats() {
    if (!isCacheInvalid) return cached;
    const GameSettings& s = SettingsManager::GameSettings();
    cached.fireRate =
        StatAt(CurrentFireRateLevel(), s.FireRateMinLevel, s.FireRateMaxLevel, s.FireRateMinMaxPower, s.FireRateCurve);
    cached.range = StatAt(CurrentRangeLevel(), s.RangeMinLevel, s.RangeMaxLevel, s.RangeMinMaxPower, s.RangeCurve);
    // Power uses the plain level, with no upgrade added.
    cached.power = StatAt(powerLevel, s.PowerMinLevel, s.PowerMaxLevel, s.PowerMinMaxPower, s.PowerCurve);
    isCacheInvalid = false;
    return cached;
}
