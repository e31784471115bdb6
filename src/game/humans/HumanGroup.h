#pragma once

#include <vector>

#include "game/humans/HumanType.h"
#include "platform/scene/Template.h"

class Barricade;
class Human;
class HumanDestructibleTruck;
class HumanTruck;
class SpriteRenderer;

enum class HumanGroupAttributeType { Normal, Barricade, HumanTruck, DestructibleTruck };

/// Creates a few humans, startles them when the alien comes near, and counts those that are caught.
class HumanGroup : public Component {
public:
    HumanGroupAttributeType attributeType = HumanGroupAttributeType::Normal;
    /// One for each human, in the order of spawning.
    std::vector<HumanType> humanTypes;
    /// The run speeds of the first and the last human.
    Vec2 humanSpeedMinMax;
    std::vector<std::pair<HumanType, Template<Human>>> humanTemplates;
    /// Take the place of `humanTemplates` in a bonus level.
    std::vector<std::pair<HumanType, Template<Human>>> humanAtronauts;
    Ref<GameObject> humanParent;
    std::vector<Ref<GameObject>> spawnPoints;
    Ref<SpriteRenderer> exclamationSprite;
    Ref<Barricade> barricade;
    Ref<HumanTruck> humanTruck;
    Ref<HumanDestructibleTruck> destructibleTruck;

    static bool IsBaseType(HumanType type, HumanBaseType baseType);

    void SetHumans(Vec2 speedMinMax, std::vector<HumanType> types);
    void SetHumans(std::vector<HumanType> types) { humanTypes = std::move(types); }
    void SetAttribute(HumanGroupAttributeType type) { attributeType = type; }
    /// A UFO group minds the alien only inside the UFO section, any other only outside it.
    void SetUfoGroup(bool value) { isUfoGroup = value; }

    /// In the order of spawning. The entry of a human that is gone is empty.
    const std::vector<Ref<Human>>& Humans() const { return humans; }
    bool IsStartled() const { return isStartled; }
    bool IsUfoGroup() const { return isUfoGroup; }
    int CaughtHumanCount() const { return caughtHumanCount; }

    void StartleGroup();

private:
    void Start() override { Init(); }
    void Update() override;

    void Init();
    void SpawnHuman(int index, const GameObject& point);
    void HandOutWarningSound();
    void AlienSensor();
    void RaiseAlarm();
    Routine StartleSpriteAnimation();
    void OnHumanGetCaught(Human& human);
    void OnBarricadeLost();
    void OnDestroyTruck();
    bool IsOnVehicle() const;
    /// The humans that are neither caught nor gone.
    std::vector<Ref<Human>> FreeHumans() const;

    std::vector<Ref<Human>> humans;
    bool isStartled = false;
    bool isUfoGroup = false;
    int caughtHumanCount = 0;
};
