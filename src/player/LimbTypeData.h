#pragma once

#include <memory>
#include <vector>

#include "player/LimbTypes.h"

class Material;
class Mesh;

/// What a limb of one level looks like and what it is worth.
struct LimbTypeData {
    using Materials = std::vector<std::shared_ptr<Material>>;

    LimbTypes LimbType = LimbTypes::None;
    std::shared_ptr<Mesh> ArmMesh;
    std::shared_ptr<Mesh> LegMesh;
    float Health = 0;
    Materials MainArmRendererMaterials;
    Materials MainLegRendererMaterials;
    float BonusAttackRateMultiplier = 1;
    float BonusMoveSpeedMultiplier = 1;
    float BonusAttackRangeMultiplier = 1;
    float BonusAttackDamageMultiplier = 1;

    const std::shared_ptr<Mesh>& GetMesh(::LimbType kind) const { return kind == ::LimbType::Arm ? ArmMesh : LegMesh; }
    const Materials& GetMainMaterials(::LimbType kind) const {
        return kind == ::LimbType::Arm ? MainArmRendererMaterials : MainLegRendererMaterials;
    }
};

/// Empty stands for no limb.
using LimbData = std::shared_ptr<const LimbTypeData>;

/// The first entry of that level, or empty.
inline LimbData FindLimbData(const std::vector<LimbData>& catalogue, LimbTypes level) {
    for (const LimbData& data : catalogue)
        if (data->LimbType == level) return data;
    return nullptr;
}
