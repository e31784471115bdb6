/*
 * Hands the environment manager its templates: four places join the list in the order written,
 * while the red planet gives just its template's source, for the bonus level.
 */
#include "content/environment/Environments.h"

#include "content/environment/Place.h"
#include "game/environment/FogManager.h"

namespace content {

void AddEnvironments(Scene& scene) {
    using namespace scenery;
    scene.CreateObject("FogManager").Add<FogManager>();
    auto& manager = scene.CreateObject("EnvironmentManager").Add<EnvironmentManager>();
    for (auto place : {City, Coast, Resort, Desert}) manager.environmentTemplates.push_back(MakeEnvironment(place()));
    manager.bonusLevelEnvironment = MakeEnvironment(RedPlanet()).source;
}

}  // namespace content
