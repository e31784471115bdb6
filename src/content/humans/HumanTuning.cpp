#include "content/humans/HumanTuning.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"

namespace content {
namespace {

constexpr const char* TypeNames[] = {"Normal", "Armored", "Fat",   "Shooter1",     "Shooter2",    "Boss1",
                                     "Boss2",  "Boss3",   "Boss4", "BossShooter1", "BossShooter2"};

HumanTuning Read() {
    const DataValue file = DataValue::Load("tuning/Humans.json");
    HumanTuning tuning;
    for (const char* type : TypeNames) {
        const DataValue reward = file["rewards"][type];
        tuning.rewards.push_back({reward["eggs"].Int(0), reward["money"].Float(0)});
    }
    const DataValue shooter = file["shooter"];
    tuning.attackRange = shooter["attackRange"].Float(0);
    tuning.attackDuration = shooter["attackDuration"].Float(0);
    tuning.secondsBetweenShots = shooter["secondsBetweenShots"].AsVec2();
    tuning.aimError = shooter["aimError"].AsVec2();
    tuning.walkSpeed = shooter["walkSpeed"].AsVec2();
    tuning.bulletRange = shooter["bulletRange"].Float(0);
    const DataValue bullet = file["bullet"];
    tuning.bulletDamage = bullet["damage"].Float(0);
    tuning.bulletSpeed = bullet["speed"].Float(1);
    tuning.bulletRadius = bullet["radius"].Float(0);
    return tuning;
}

}  // namespace

std::shared_ptr<const HumanTuning> HumanTuning::Get() { return Assets::Cached<HumanTuning>("Humans", Read); }

}  // namespace content
