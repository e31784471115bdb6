#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gates/GateTypes.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "player/LimbTypes.h"

class GateArmAddBar;
class GateArmor;
class GateEggInfo;
class GateMaterialHandler;
class Image;
class ParticleSystem;
class Player;
class Text;
struct Sprite;

/// A frame across the road. Hits raise its value, and running through it changes the run.
/// The bars of the two kinds that give arms are in GateArms.cpp.
class Gate : public Component {
public:
    GateTypes gateType = GateTypes::FireRate;
    TimeType timeType = TimeType::Year;
    float targetGateValue = 0;
    /// Added to the value for each unit of damage.
    float shootIncrease = 1;
    float armorValue = 0;
    bool isSlimeArmor = false;
    bool isSliding = false;
    float slideSpeed = 1;
    Vec2 slideRange{-2.3f, 2.3f};
    /// Hits raise the level of the arms that it gives, and eggs their number.
    bool isArmGate = false;
    bool isArmGateRequirementsOverride = false;
    std::vector<float> eggRequirementsOverride;
    std::vector<float> hitRequirementsOverride;
    /// Hits raise the number of level-1 arms that it gives.
    bool isAddArmGate = false;
    int maxArmToAdd = 4;
    bool isAddArmGateRequirementsOverride = false;
    std::vector<float> addArmHitRequirementsOverride;
    /// The gates of which only one can be taken, this one included.
    std::vector<Ref<Gate>> groupGates;

    Ref<Collider> gateCollider;
    /// A kind of gate leaves out the labels that it has no use for, and the armour.
    Ref<Text> titleText, valueText, shootIncreaseText;
    Ref<GateArmor> gateNormalArmor, gateSlimeArmor;
    Ref<GateMaterialHandler> materialHandler;
    Ref<ParticleSystem> collectParticles;
    Ref<GameObject> scaleAnimationRoot, visualRoot, targetRoot;

    // Only for the kinds that give arms
    Ref<GameObject> gateMainPart, gateSidePart, progressBarCanvas;
    Ref<Image> progressBarMain, progressBarSide;
    Ref<Text> progressBarFullText, slotAdditionText;
    Ref<Text> mainGateFromLevelText, mainGateToLevelText, sideGateFromLevelText, sideGateToLevelText;
    Ref<Image> mainGateFromIcon, mainGateToIcon;
    /// One for each level; their count is the top level.
    std::vector<std::shared_ptr<Sprite>> armSprites;
    std::vector<Ref<GateArmAddBar>> armAddBars;
    Ref<GateEggInfo> gateEggInfo;

    void SetType(GateTypes type) { gateType = type; }
    void SetBaseValue(float value) { targetGateValue = value; }
    void SetIncreaseValue(float value) { shootIncrease = value; }
    void SetArmored(float armor) { armorValue = armor; }
    void SetSliding(bool value) { isSliding = value; }
    void SetSlime(bool value) { isSlimeArmor = value; }
    void SetGroupGates(std::vector<Ref<Gate>> gates) { groupGates = std::move(gates); }
    /// An empty list leaves the game's own requirements in force.
    void SetRequirementOverrides(std::vector<float> eggRequirements, std::vector<float> hitRequirements);
    /// Fills the labels of a gate that has just been placed.
    void UpdateVisual();

    /// As the main run starts: takes the base value and raises the armour.
    virtual void Initialize();
    /// Called in every step in which the alien touches it; it takes effect once.
    virtual void OnGateCollected(Ref<Player> player);
    virtual void OnGateShot(float damage);
    /// Sinks it, since another gate of its group was taken.
    virtual void DisableGate();
    void OnCollectedPieceReach(float increaseAmount);

    bool IsArmGate() const { return isArmGate; }
    bool IsCollected() const { return isCollected; }
    bool IsDisabled() const { return isDisabled; }
    bool IsArmored() const;
    Ref<GameObject> TargetRoot() const { return targetRoot; }
    LimbTypes ActiveLegType() const { return activeLegType; }
    float GateValue() const { return gateValue; }
    int MainGateLevel() const { return mainGateLevel; }
    int SideGateLevel() const { return sideGateLevel; }
    float CalculateBaseGateValue() const { return targetGateValue; }
    static LimbTypes GetNextLegType(LimbTypes currentType) { return LimbTypes(std::min(int(currentType) + 1, MaxLimbLevel)); }

private:
    void Start() override;
    void Update() override;

    Ref<GateArmor> gateArmor() const { return isSlimeArmor ? gateSlimeArmor : gateNormalArmor; }
    void ShowValue(const std::string& label, float value);
    void UpdateVisualInGame();
    /// Returns the text to show at the alien, if any.
    std::string ApplyEffect(Player& player);
    static void Punch(Ref<GameObject> part);

    void StartArmGate();
    void StartAddArmGate();
    void RefreshArmGate();
    int TopLevel() const { return isArmGate ? int(armSprites.size()) : maxArmToAdd; }
    float currentMainTarget() const;
    float currentSideTarget() const;
    void UpdateMainBar();
    void UpdateSideBar();
    void ShowMainLevel();
    void ShowSideLevel();
    static std::string ArmCountText(int count);
    static std::string GiveArms(Player& player, int count, LimbTypes level);
    static void Transform(Player& player);

    float gateValue = 0;
    float sideGateValue = 0;
    int mainGateLevel = 1;
    int sideGateLevel = 0;
    LimbTypes activeLegType = LimbTypes::None;
    bool isCollected = false;
    bool isDisabled = false;
    bool slideDirectionRight = true;
};
