#pragma once

#include <optional>
#include <vector>

#include "framework/MonoSingleton.h"
#include "player/LimbTypeData.h"
#include "player/limbs/ArmHitData.h"

class ArmController;
class BodyController;
class LegController;
class LimbBase;

/// One change made by a transformation gate, with the level that the arm place held before it.
struct TransformationData {
    int LimbId = 0;
    LimbTypes OldType = LimbTypes::None;
};

/// The roster of the alien's limb places: it sets their levels and answers for all of them together.
class LimbManager : public MonoSingleton<LimbManager> {
public:
    Ref<BodyController> bodyController;
    /// Siblings are not listed: they are reached through their main legs.
    std::vector<Ref<LegController>> legControllers;
    std::vector<Ref<ArmController>> armControllers;
    std::vector<LimbData> limbTypeDatas;

    /// While it is set, the alien's run stands still.
    bool IsAnimating() const { return isAnimating; }
    int ActiveArmCount() const { return int(ActiveArms().size()); }
    bool CanPlaySlimyParticle() const { return canPlaySlimyParticle; }
    float MoveSpeedMultiplier() const;
    float TotalArmPower() const;
    float MaxRange() const;
    LimbData GetData(LimbTypes type) const { return FindLimbData(limbTypeDatas, type); }
    /// The place with that id, or empty. It works before `Init` too.
    Ref<LimbBase> FindLimb(int id) const;

    void Init();
    void UpdateLimb(int id, LimbTypes type);
    void CheckBody();
    void StartRun(bool isInstant);
    void Attack();
    void AddArmFromGate(LimbTypes type, bool useColorEffect);
    void Add2PowerfulArms();
    void AddArmFromTransformationGate(LimbTypes type);
    void ResetTransformation();
    /// Damages the weakest arm. The last arm is never hit: then nothing comes back.
    std::optional<ArmHitData> HitArm(float damage);
    void SetClimbing(bool isClimbing);
    void OnPortalStart();
    void OnPortalEnd();
    /// The legs leave slime behind for the next few seconds.
    void PlaySlimeParticle();

private:
    std::vector<Ref<ArmController>> ActiveArms() const;
    Ref<ArmController> FirstEmptyArm() const;
    Ref<ArmController> WeakestArm() const;

    std::vector<Ref<LimbBase>> allLimbs;
    std::vector<TransformationData> transformationDatas;
    bool isAnimating = false;
    bool canPlaySlimyParticle = false;
    bool runStarted = false;
};
