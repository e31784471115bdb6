/*
 * Copies the main camera's view direction, not the direction to it, in whichever update the flag
 * selects; without a camera the rotation stays as it is.
 */
#include "ui/widgets/Billboard.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

void Billboard::Update() {
    if (!useLateUpdate) Face();
}

void Billboard::LateUpdate() {
    if (useLateUpdate) Face();
}

void Billboard::Face() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) Owner().SetRotation(LookRotation(camera->Owner().Forward() * (backwards ? 1 : -1), camera->Owner().Up()));
}
