/*
 * Turns the container's movement into two wobble strengths, which fade over time and swing on a
 * shared sine wave.
 */
#include "services/effects/TWLiquidWobble.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

void TWLiquidWobble::Update() {
    float dt = Time::Delta();
    // Without time there is no velocity.
    if (dt <= 0) return;
    time += dt;
    wobbleAmountToAddX = Lerp(wobbleAmountToAddX, 0, dt * recovery);
    wobbleAmountToAddZ = Lerp(wobbleAmountToAddZ, 0, dt * recovery);

    float pulse = std::sin(2 * Pi * wobbleSpeed * time);
    std::shared_ptr<Material> material = meshRenderer->OwnMaterial();
    material->SetFloat("_WobbleX", wobbleAmountToAddX * pulse);
    material->SetFloat("_WobbleZ", wobbleAmountToAddZ * pulse);

    constexpr float TurnShare = 0.2f;
    Vec3 position = Owner().Position(), angles = Owner().EulerAngles();
    // Old minus new position, so the liquid leans against the movement.
    Vec3 velocity = (lastPos - position) / dt, angularVelocity = angles - lastRot;
    // Added after the material was written, so a push shows in the next frame. The clamp limits
    // each push, not the sum.
    wobbleAmountToAddX += Clamp((velocity.x + TurnShare * angularVelocity.z) * maxWobble, -maxWobble, maxWobble);
    wobbleAmountToAddZ += Clamp((velocity.z + TurnShare * angularVelocity.x) * maxWobble, -maxWobble, maxWobble);
    lastPos = position;
    lastRot = angles;
}
