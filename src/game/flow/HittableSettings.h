#pragma once

#include <string>
#include <vector>

class DataValue;
enum class BarricadeType;
enum class HumanType;
enum class VehicleType;

/// The first eleven have the values of `HumanType`.
enum class HittableType {
    Normal,
    Armored,
    Fat,
    Shooter1,
    Shooter2,
    Boss1,
    Boss2,
    Boss3,
    Boss4,
    BossShooter1,
    BossShooter2,
    Barricade1,
    Barricade2,
    Barricade3,
    Car1,
    Car2,
    HumanPod,
};

/// The health of everything that the arms must wear down, by level. Bonus levels have a table of their own.
struct HittableSettings {
    struct HittableData {
        std::string Name;
        HittableType Type = HittableType::Normal;
        std::vector<float> Data;
    };

    std::vector<HittableData> AllHittables;
    std::vector<HittableData> BonusHittables;

    /// Levels past the end of a row keep its last value. A missing row is an error, and gives 0.
    float GetData(HittableType type, int index) const;
    float GetData(HumanType type, int index) const;
    float GetData(BarricadeType type, int index) const;
    float GetData(VehicleType type, int index) const;

    /// The index for the level being played: the bonus round in a bonus level, else the stored level.
    static int CurrentIndex();

    /// Throws an `AssetError` unless both tables give every type at least one value.
    static HittableSettings Read(const DataValue& data);
};
