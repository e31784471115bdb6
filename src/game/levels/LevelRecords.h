#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;
enum class GateTypes;
enum class HumanType;

namespace Tarvo::LevelParser {

/// `Full` is placed like `Middle`.
enum class RoadPosition { Left, Middle, Right, Full };
enum class BoosterType { Slow, Fast, Slime };
enum class GateType { Range, Speed, Power, AddArm };
enum class HumanParserAttributeType { Invalid, Normal, Barricade, BarricadePolice, BarricadeArmy, HumanTruck, DestructibleTruck };
enum class HumanParserTypes {
    Invalid,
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
    BossShooter2
};
enum class UfoType { Invalid, TankerL, TankerR, BonusR, BonusL, BonusU };
enum class ObstacleType {
    Barrier,
    CircularSawHorizontal,
    CircularSawVertical,
    Cone,
    InOut1,
    InOut2,
    HumanPod,
    Spike3,
    Spike6,
    Spike9
};

/// Where an object is made, so that it wakes in its place.
struct Placement {
    Ref<GameObject> parent;
    Vec3 localPosition;
};

/// One thing on the road: where it stands, and how to make it.
struct ParserBaseData {
    LevelParser::RoadPosition RoadPosition = LevelParser::RoadPosition::Left;
    /// Blocks along the main road, which is in effect seconds of running.
    float Time = 0;

    virtual ~ParserBaseData() = default;
    /// Makes and configures the object; empty when there is none to make.
    virtual Ref<GameObject> CreateObjectRuntime(const Placement& placement) const;
};

struct ParserArmGateData : ParserBaseData {
    std::vector<float> EggRequirements;
    std::vector<float> HitRequirements;

    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

/// Places nothing: its `Time` is the length of the main road.
struct ParserLevelEndData : ParserBaseData {};

struct ParserBoosterData : ParserBaseData {
    BoosterType Type = BoosterType::Slow;

    static std::string GetLabel(BoosterType type);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserGateData : ParserBaseData {
    GateType Type = GateType::Range;
    float BaseValue = 0;
    float IncreaseValue = 0;
    bool IsSliding = false;
    bool IsSlimeArmor = false;
    bool IsStaminaGate = false;
    float ArmorAmount = 0;

    static GateTypes GetGateType(GateType type);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserHumanGroupData : ParserBaseData {
    HumanParserAttributeType AttributeType = HumanParserAttributeType::Invalid;
    float MoveSpeed1 = 0;
    float MoveSpeed2 = 0;
    std::vector<HumanParserTypes> HumanTypes;

    /// Layouts never give armoured humans: those come out as normal ones.
    static HumanType ParserTypeToHumanType(HumanParserTypes type);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserUfoData : ParserBaseData {
    UfoType Type = UfoType::Invalid;

    static std::string GetLabel(UfoType type);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserMoneyData : ParserBaseData {
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserObstacleData : ParserBaseData {
    ObstacleType Type = ObstacleType::Barrier;

    static std::string GetLabel(ObstacleType type);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

struct ParserWallData : ParserBaseData {
    bool IsShort = false;
    bool IsWide = false;

    static std::string GetLabel(bool isShort, bool isWide);
    Ref<GameObject> CreateObjectRuntime(const Placement& placement) const override;
};

}  // namespace Tarvo::LevelParser
