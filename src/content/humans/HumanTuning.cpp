/*
 * Reads the reward of each human type and the numbers for shooters and their bullets from a JSON
 * file into one shared, read-only struct. Get hands Read to the asset cache under a fixed key, and
 * Read looks up each number together with the one table of ranges. Rewards are kept by position
 * alone, so the users of this struct turn a type into an index to find its reward.
 */
#include "content/humans/HumanTuning.h"

#include "platform/core/Assets.h"
#include "platform/core/DataFile.h"

namespace content {
namespace {

// The order links a name to its type: Read pushes one reward per name, so "Fat" ends up as
// rewards[2], and BuildHuman fetches it with the number of the enum. A name put in the middle
// would shift the rewards after it.
constexpr const char* TypeNames[] = {"Normal", "Armored", "Fat",   "Shooter1",     "Shooter2",    "Boss1",
                                     "Boss2",  "Boss3",   "Boss4", "BossShooter1", "BossShooter2"};

/// What the game can play. Each egg that a catch gives is an object on the conveyor.
constexpr FieldRange Ranges[] = {
    {"eggs", 0, 30},
    {"money", 0, 1e6f},
    {"attackRange", 0, 200},
    {"attackDuration", 0, 10},
    {"secondsBetweenShots", 0.1f, 60},
    {"aimError", 0, 20},
    {"walkSpeed", 0, 20},
    {"bulletRange", 0, 200},
    {"damage", 0, 1000},
    {"speed", 1, 100},
    {"radius", 0, 2},
};

HumanTuning Read() {
    const DataValue file = DataValue::Load("tuning/Humans.json");
    HumanTuning tuning;
    for (const char* type : TypeNames) {
        const DataValue reward = file["rewards"][type];
        tuning.rewards.push_back({reward.Int("eggs", Ranges), reward.Float("money", Ranges)});
    }
    const DataValue shooter = file["shooter"];
    tuning.attackRange = shooter.Float("attackRange", Ranges);
    tuning.attackDuration = shooter.Float("attackDuration", Ranges);
    tuning.secondsBetweenShots = shooter.MinMax("secondsBetweenShots", Ranges);
    tuning.aimError = shooter.MinMax("aimError", Ranges);
    tuning.walkSpeed = shooter.MinMax("walkSpeed", Ranges);
    tuning.bulletRange = shooter.Float("bulletRange", Ranges);
    const DataValue bullet = file["bullet"];
    tuning.bulletDamage = bullet.Float("damage", Ranges);
    tuning.bulletSpeed = bullet.Float("speed", Ranges);
    tuning.bulletRadius = bullet.Float("radius", Ranges);
    return tuning;
}

}  // namespace

std::shared_ptr<const HumanTuning> HumanTuning::Get() { return Assets::Cached<HumanTuning>("Humans", Read); }

}  // namespace content
