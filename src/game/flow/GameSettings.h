#pragma once

#include <vector>

#include "platform/core/Curve.h"

class DataValue;
enum class LimbTypes;

/// The game's tuning, reached as `SettingsManager::GameSettings()`. assets/tuning/GameSettings.json explains the values.
struct GameSettings {
    float CharacterMovementSpeed = 1;
    float CharacterSideMovementSpeed = 1;
    float CharacterSideMovementSensitivity = 1;
    float CharacterRotationSensitivity = 1;
    float CharacterRotationFadeRate = 1;
    float CharacterRotationAddRate = 1;
    float RoadHalfRange = 5;
    float ProjectileSpeed = 1;
    float CrosshairDragSensitivity = 1;

    float FireRateMinLevel = 0;
    float FireRateMaxLevel = 100;
    Vec2 FireRateMinMaxPower;
    Curve FireRateCurve;
    float RangeMinLevel = 0;
    float RangeMaxLevel = 100;
    Vec2 RangeMinMaxPower;
    Curve RangeCurve;
    float PowerMinLevel = 0;
    float PowerMaxLevel = 100;
    Vec2 PowerMinMaxPower;
    Curve PowerCurve;
    int StartYear = 1990;
    float AdaptiveRangeCalculation = 25;

    Vec2 HumanSideTargetMinMax;
    float StartleDuration = 1;
    float StartleDistance = 10;
    Vec2 HumanPullYMovementMinMax;
    float ArmPullDuration = 0.5f;
    float HumanEscapeTime = 3;
    float BossMinimumDistanceToPlayer = 4;

    std::vector<float> ArmGateSlotPodRequirements;
    std::vector<float> ArmGateLevelHitRequirements;
    std::vector<float> AddArmGateLevelHitRequirements;

    bool AddLegsToOnlyBottomSlots = true;
    float MoneyLoopBonus = 0.5f;
    bool IgnoreFurtherSlotUnlocks = false;
    int BuyArmLevelUpFrequency = 40;
    int BuyArmOfferLocalLevel = 30;
    int First10thArmGiftLevel = 10;
    int MiniAlienStartLevel = 6;
    int Extra2ArmsStartLevel = 5;
    float BusyFlailRate = 0;
    float IdleFlailRate = 1;
    Curve BossHealth;
    /// The limbs of a bonus level, one for each slot of the merge area.
    std::vector<LimbTypes> InitialLevelLegs;
    float TopDownSensitivity = 8;
    float RunnerSensitivity = 8;

    /// Throws an `AssetError` for a field that is missing or out of range. Fields that nothing reads keep their defaults.
    static GameSettings Read(const DataValue& data);
};
