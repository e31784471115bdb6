/*
 * Records a wheel's height in Init and restores it in LateUpdate; before Init it does nothing.
 */
#include "game/vehicles/HumanTruckTire.h"

#include "platform/scene/GameObject.h"

void HumanTruckTire::Init() { startY = Owner().Position().y; }

void HumanTruckTire::LateUpdate() {
    const Vec3 position = Owner().Position();
    if (startY && position.y != *startY) Owner().SetPosition({position.x, *startY, position.z});
}
