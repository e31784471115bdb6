#pragma once

class GameObject;
class TruckPortalController;

namespace content::parts {

/// Makes `root` a tanker that stands across the whole road, side on.
TruckPortalController& AddTanker(GameObject& root);

}  // namespace content::parts
