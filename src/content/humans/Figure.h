#pragma once

#include "content/humans/Wardrobe.h"

class Animator;

namespace content {

/// Adds an idling, skinned figure as a child of `parent`. It stands on its origin and faces +z.
Animator& AddFigure(GameObject& parent, const HumanLook& look);
/// Adds the loose headwear of an armed look to the head of its figure.
GameObject& AddHelmet(Animator& figure, const HumanLook& look);
/// A figure that faces -z and panics on the spot, for the inside of a capsule.
Animator& AddPanickingFigure(GameObject& parent, const HumanLook& look);

}  // namespace content
