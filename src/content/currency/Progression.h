#pragma once

#include <vector>

#include "platform/scene/Template.h"

class PoolableObject;
class Scene;

namespace content {

/// Reads the upgrades and the start amounts, once. Throws an `AssetError` when they are bad.
void LoadProgressionTuning();

/// The managers of the currencies and of the upgrades.
void AddProgression(Scene& scene);

/// For the pool: each currency's three flying visuals, and the skip-it tickets.
std::vector<Template<PoolableObject>> CurrencyTemplates();

}  // namespace content
