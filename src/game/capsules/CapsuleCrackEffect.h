#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class EffectWaterLeak;
class Material;
class Renderer;

/// Spreads cracks over a capsule's glass, and opens leaks, as its health falls.
class CapsuleCrackEffect : public Component {
public:
    Ref<Renderer> glassRenderer;
    std::shared_ptr<Material> crackMat;
    /// Where the leaks are, and the share of the health at which each opens.
    std::vector<Ref<GameObject>> crackPoints;
    std::vector<float> crackPercents;
    /// The cracks' cut-off at no health and at full health.
    Vec2 crackCutoffMinMax{0, 1};

    /// `percent` is the share of the health that is left.
    void Crack(float percent);
    void Shatter();

private:
    std::set<size_t> crackedIndices;
    std::shared_ptr<Material> instancedCrackMat;
    std::vector<Ref<EffectWaterLeak>> effectWaterLeaks;
};
