#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"
#include "player/LimbTypeData.h"

class ArmController;

namespace content {

/// The nine limb levels, from assets/tuning/limbs.json.
const std::vector<LimbData>& LimbCatalogue();

/// An arm on its own, for a storage slot or the cursor: about a unit across, curled and waving round the origin of a new
/// child of `parent`, and made to be seen from above. It shows nothing until `UpdateLegVisual` gives it a level.
ArmController& AddLooseArm(GameObject& parent);

/// A limb of that level in a fixed, curled pose, as a plain mesh about two units high that stands on its origin.
std::shared_ptr<Mesh> PosedLimbMesh(LimbTypes level);

}  // namespace content
