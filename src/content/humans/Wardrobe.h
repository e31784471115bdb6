#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/humans/Skeleton.h"
#include "game/humans/HumanType.h"

class MeshBuilder;

namespace content {

class FigureKit;

/// How one kind of human looks.
struct HumanLook {
    std::string name;
    HumanType type = HumanType::Normal;
    bool isMan = true;
    Physique physique;
    std::function<void(FigureKit&)> dress;
    /// The headwear that comes off in a catch, modelled about the centre of the head. Those who have one carry a gun.
    std::function<void(MeshBuilder&)> helmet = {};
};

/// Each list has at least one look for every type, and starts with one of `HumanType::Normal`.
const std::vector<HumanLook>& EarthLooks();
const std::vector<HumanLook>& AstronautLooks();

}  // namespace content
