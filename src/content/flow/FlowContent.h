#pragma once

#include <vector>

#include "platform/scene/Template.h"

class Scene;
class SettingsManager;

namespace content {

SettingsManager& AddSettings(Scene& scene);
void AddBonusLevelManager(Scene& scene);
void AddTransformHolder(Scene& scene);
/// The level manager, and the database of the templates that its sheets place.
void AddLevels(Scene& scene, std::vector<Template<>> levelParts);

}  // namespace content
