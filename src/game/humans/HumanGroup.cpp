/*
 * Spawns a group of humans and decides when they notice the alien. `Init` fills the spawn points
 * and subscribes to catches and to the loss of a barricade or truck; from then on `Update` checks
 * the distance until the alarm has been raised once. What the alarm sets off depends on
 * `attributeType`: people on foot run, a truck drives off, and those behind a barricade wait for
 * it to fall. `humans` keeps its entries after a catch, so reactions go through `FreeHumans`.
 */
#include "game/humans/HumanGroup.h"

#include "framework/extensions/TarvoIEnumerableExtensions.h"
#include "framework/settings/SettingsManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/TransformHolder.h"
#include "game/humans/Fleeing.h"
#include "game/humans/Human.h"
#include "game/obstacles/Barricade.h"
#include "game/vehicles/HumanDestructibleTruck.h"
#include "game/vehicles/HumanTruck.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "services/feedback/FeedbackManager.h"

namespace {

using Attribute = HumanGroupAttributeType;

bool IsArmedShooter(const Ref<Human>& human) {
    return HumanGroup::IsBaseType(human->humanType, HumanBaseType::Shooter) && !human->IsUnarmed;
}

}  // namespace

bool HumanGroup::IsBaseType(HumanType type, HumanBaseType baseType) {
    using enum HumanType;
    switch (baseType) {
        case HumanBaseType::Normal: return type == Normal || type == Armored || type == Fat;
        // The boss shooters belong to two base types, `Shooter` and `Boss`.
        case HumanBaseType::Shooter: return type == Shooter1 || type == Shooter2 || type == BossShooter1 || type == BossShooter2;
        // Relies on the order of `HumanType`: whatever is declared between these two counts as a
        // boss.
        case HumanBaseType::Boss: return type >= Boss1 && type <= BossShooter2;
    }
    return false;
}

void HumanGroup::SetHumans(Vec2 speedMinMax, std::vector<HumanType> types) {
    humanSpeedMinMax = speedMinMax;
    SetHumans(std::move(types));
}

void HumanGroup::Init() {
    if (humanTypes.size() > spawnPoints.size()) {
        Log::Error("{} has room for {} humans, not {}", Owner().Path(), spawnPoints.size(), humanTypes.size());
        // Humans without a spawn point are dropped, since the loop below takes one point for each
        // type.
        humanTypes.resize(spawnPoints.size());
    }
    // A car's points are its seats, and it knows its driver by the number.
    if (attributeType != Attribute::DestructibleTruck) Shuffle(spawnPoints);
    for (size_t i = 0; i < humanTypes.size(); ++i) SpawnHuman(int(i), *spawnPoints[i]);
    HandOutWarningSound();

    if (attributeType == Attribute::Barricade) {
        barricade->Activate();
        barricade->OnBarricadeLost.Add(this, &HumanGroup::OnBarricadeLost);
    }
    if (attributeType == Attribute::DestructibleTruck) destructibleTruck->OnDestroyTruck.Add(this, &HumanGroup::OnDestroyTruck);
}

void HumanGroup::SpawnHuman(int index, const GameObject& point) {
    const HumanType type = humanTypes[size_t(index)];
    const auto& templates = GameManager::IsBonusLevel() ? humanAtronauts : humanTemplates;
    const Template<Human> source = GetRandom(templates, [type](const auto& entry) { return entry.first == type; }).second;
    // The slot stays empty and the rest still spawn, so `humans` can be shorter than `humanTypes`.
    if (!source) return Log::Error("{} has no template for human type {}", Owner().Path(), int(type));

    Ref<Human> human = Instantiate(source, point.Position(), point.Rotation(), humanParent);
    // At least 1, so that a lone human does not divide by zero. Five humans with speeds from 4 to
    // 8 get 4, 5, 6, 7 and 8.
    const float lastIndex = std::max(1.f, float(humanTypes.size() - 1));
    human->SetSpeed(Lerp(humanSpeedMinMax.x, humanSpeedMinMax.y, float(index) / lastIndex));
    if (attributeType == Attribute::Barricade) human->SetBarricaded();
    if (attributeType == Attribute::DestructibleTruck) human->SitOnDestructibleTruck();
    // The number of the spawn point, which a truck needs to tell who was caught; the place in
    // `humans` may differ.
    human->SetPointIndex(index);
    human->OnGetCaught.Add(this, &HumanGroup::OnHumanGetCaught);
    humans.push_back(human);
}

void HumanGroup::HandOutWarningSound() {
    const auto giveToFirst = [this](HumanType type, Action sound) {
        auto first = std::ranges::find(humans, type, [](const Ref<Human>& human) { return human->humanType; });
        if (first != humans.end()) (*first)->SetWarningSoundAction(std::move(sound));
        return first != humans.end();
    };
    // One human at most carries the warning, and the second shooter type gets it only when the
    // first is absent.
    if (!giveToFirst(HumanType::Shooter1, FeedbackManager::PlayPoliceWarning))
        giveToFirst(HumanType::Shooter2, FeedbackManager::PlaySoldierWarning);
}

void HumanGroup::Update() {
    if (!isStartled && attributeType != Attribute::Barricade) AlienSensor();
}

void HumanGroup::AlienSensor() {
    const Ref<Player> player = Player::Instance();
    const GameSettings& settings = SettingsManager::GameSettings();
    const float gap = Owner().Position().z - fleeing::AlienPosition().z;
    // The margin is the way the player covers while the fright lasts. With a distance of 10, a
    // speed of 6 and a duration of 0.5, the group reacts from 13 units away.
    if (gap > settings.StartleDistance + player->MovementSpeed() * settings.StartleDuration) return;

    if (attributeType == Attribute::HumanTruck) {
        RaiseAlarm();
        humanTruck->StartMove();
        for (Ref<Human> human : FreeHumans()) human->StartleWithoutRun();
    } else if (attributeType == Attribute::DestructibleTruck) {
        RaiseAlarm();
        destructibleTruck->StartMove();
    } else if (gap > 0 && isUfoGroup == player->IsInUfoBonus()) {
        StartleGroup();
    }
}

void HumanGroup::StartleGroup() {
    RaiseAlarm();
    for (Ref<Human> human : FreeHumans()) {
        // Armed shooters do not take fright; the alarm leaves their state unchanged.
        if (!IsArmedShooter(human)) human->Startle();
    }
}

void HumanGroup::RaiseAlarm() {
    // Stops the sensor in `Update`, so the distance check cannot raise the alarm twice.
    isStartled = true;
    StartRoutine(StartleSpriteAnimation());
}

Routine HumanGroup::StartleSpriteAnimation() {
    const std::vector<Ref<Human>> free = FreeHumans();
    if (Player::Instance()->IsInUfoBonus()) co_return;

    GameObject& mark = exclamationSprite->Owner();
    if (attributeType == Attribute::Normal && std::ranges::any_of(free, IsArmedShooter)) {
        // Shooters may have backed away from where the group was set down.
        Vec3 position = mark.Position();
        position.z = 0;
        // Adds up to the average: humans at 10 and 14 contribute 5 and 7, which puts the mark at
        // 12. The list cannot be empty here, as it holds an armed shooter.
        for (Ref<Human> human : free) position.z += human->Owner().Position().z / float(free.size());
        mark.SetPosition(position);
    }
    if (IsOnVehicle()) TransformHolder::Instance()->AddTransform(mark);
    co_await fleeing::FlashSign(mark);
}

void HumanGroup::OnHumanGetCaught(Human& human) {
    ++caughtHumanCount;
    if (attributeType == Attribute::DestructibleTruck) destructibleTruck->OnHumanGetCaught(human.PointIndex());
    // Compared with the humans actually spawned. The truck escapes once the last of them is gone.
    if (attributeType == Attribute::HumanTruck && caughtHumanCount == int(humans.size())) humanTruck->Escape();
}

void HumanGroup::OnBarricadeLost() {
    RaiseAlarm();
    for (Ref<Human> human : FreeHumans()) human->OnBarricadeLost();
}

void HumanGroup::OnDestroyTruck() {
    for (Ref<Human> human : FreeHumans()) human->OnDestroyTruck();
}

bool HumanGroup::IsOnVehicle() const {
    return attributeType == Attribute::HumanTruck || attributeType == Attribute::DestructibleTruck;
}

std::vector<Ref<Human>> HumanGroup::FreeHumans() const {
    std::vector<Ref<Human>> free = humans;
    // Swallowed humans are destroyed after a while, so an entry may be null and is tested before
    // use.
    std::erase_if(free, [](const Ref<Human>& human) { return !human || human->IsCaught(); });
    return free;
}
