/*
 * Gives blocks of the main road the environment's current material, which they share.
 */
#include "game/road/RoadBlock.h"

#include "game/environment/EnvironmentManager.h"
#include "platform/render/MeshRenderer.h"

void RoadBlock::Initialize() {
    // Blocks of other kinds keep the material they have.
    if (roadType == RoadTypes::Main) UpdateRoadMaterial(EnvironmentManager::CurrentRoadMaterial());
}

void RoadBlock::UpdateRoadMaterial(std::shared_ptr<Material> material) { roadRenderer->SetSharedMaterial(std::move(material)); }
