#pragma once

class Player;
class Scene;

namespace content {

/// The alien with all its limb places, and what serves it: hit effects, the lost arm, the limb catalogue and the mini
/// aliens' manager. Slots belong under `Player::sideMovementRoot`; `LimbManager::FindLimb` gives their limbs.
Player& AddAlien(Scene& scene);

}  // namespace content
