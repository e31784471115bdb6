#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class HumanGroup;
class UfoPortal;

/// The side of the road on which a UFO section lies.
enum class UfoDirectionType { Left, Right, None };

/// A stretch off the road, reached and left by portal, where caught humans pay money.
class UfoBonus : public Component {
public:
    /// The world x of its left and right edges.
    Vec2 xRange;
    UfoDirectionType directionType = UfoDirectionType::None;
    Ref<GameObject> levelItemsParent;
    Ref<UfoPortal> ufoPortalIn, ufoPortalOut;
    std::vector<Ref<HumanGroup>> humanGroups;

    Vec2 XRange() const { return xRange; }
    UfoDirectionType DirectionType() const { return directionType; }

private:
    void Start() override;
    void OnHitPortalIn();
    void OnEnteredPortalIn();
};
