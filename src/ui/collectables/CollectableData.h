/*
 * Plain records that describe one gallery tile: the alien's name and picture, and how many limbs
 * of which type.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "player/LimbTypes.h"

struct CollectableLimbData {
    LimbTypes LimbType = LimbTypes::Type1;
    int LimbAmount = 0;
};

/// An alien of the gallery.
struct CollectableData {
    std::string AlienName;
    SpritePtr AlienSprite;
    std::vector<CollectableLimbData> CollectableLimbDatas;
};
