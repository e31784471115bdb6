/*
 * Keeps one zone's multiplier, 2 unless set otherwise, beside the label and the particles that
 * present it; dimming brings it to scale 1 through the private scaling helper.
 */
#pragma once

#include "platform/scene/GameObject.h"

class ParticleSystem;
class Text;

/// The label of one zone of the level-end multiplier.
class MultiplierText : public Component {
public:
    static constexpr Vec2 pitchRange{0.8f, 1.2f};
    static constexpr Vec2 multiplierRange{2, 5};

    Ref<Text> multiplierText;
    float multiplier = 2;
    Ref<ParticleSystem> selectParticle;
    float hightlightScale = 1.2f;

    float Multiplier() const { return multiplier; }
    void Dim() { ScaleTo(1); }
    void Highlight();
    void Select();

private:
    void ScaleTo(float scale);
};
