/*
 * Hands a capsule's selector the people it can hold: one template for each normal human look, and
 * the first astronaut look on its own.
 */
#include "content/humans/Figure.h"
#include "content/parts/PartKit.h"
#include "game/capsules/CapsuleVictimSelector.h"

namespace content::parts {
namespace {

/// `look` is one of the wardrobe's, which outlive every template.
Template<CapsuleVictim> VictimTemplate(const HumanLook& look) {
    return {look.name, [&look](GameObject& root) {
                root.Add<CapsuleVictim>();
                AddPanickingFigure(root, look);
            }};
}

}  // namespace

void AddVictims(CapsuleVictimSelector& selector) {
    for (const HumanLook& look : EarthLooks())
        if (look.type == HumanType::Normal) selector.victimTemplates.push_back(VictimTemplate(look));
    // Needs at least one astronaut look, since front() on an empty list is undefined.
    selector.astronautTemplate = VictimTemplate(AstronautLooks().front());
}

}  // namespace content::parts
