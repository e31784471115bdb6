#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace content {

/// The numbers of assets/tuning/Humans.json.
struct HumanTuning {
    struct Reward {
        int eggs = 0;
        float money = 0;
    };

    /// In the order of `HumanType`.
    std::vector<Reward> rewards;
    float attackRange = 0;
    float attackDuration = 0;
    Vec2 secondsBetweenShots;
    Vec2 aimError;
    Vec2 walkSpeed;
    float bulletRange = 0;
    float bulletDamage = 0;
    float bulletSpeed = 0;
    float bulletRadius = 0;

    /// Read on first use. Throws an `AssetError` when the file is bad.
    static std::shared_ptr<const HumanTuning> Get();
};

}  // namespace content
