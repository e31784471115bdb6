#pragma once

#include "game/road/RoadFeatures.h"
#include "platform/scene/Template.h"

class Level;
class RoadBlock;
class RoadPartHandler;

namespace content {

/// Ten units of road: `Main` with the egg conveyor, `End` for the finale, anything else for the launch pad.
Template<RoadBlock> RoadBlockTemplate(RoadTypes type);

/// Makes `root` a road part with all its anchors; its blocks appear when it wakes. The caller sets `roadFeature`.
RoadPartHandler& AddRoadPart(GameObject& root, RoadTypes type, int blockCount);

/// The launch pad from z = -30 to 10, with the alien's place at the origin, then the main road.
Template<Level> LevelTemplate();

}  // namespace content
