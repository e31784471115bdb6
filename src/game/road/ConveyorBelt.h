#pragma once

#include <memory>

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// Runs the picture on the material that every length of the egg conveyor shares.
class ConveyorBelt : public Component {
public:
    std::shared_ptr<Material> material;
    float repeatsPerSecond = 1;

private:
    void Update() override {
        material->SetTextureOffset("_MainTex", {0, -float(std::fmod(Time::Now() * repeatsPerSecond, 1.0))});
    }
};
