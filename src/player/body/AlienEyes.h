#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

/// Makes a pair of eyes blink and look about: at the viewer while the body stands, and where it is heading on the run.
class AlienEyes : public Component {
public:
    /// Each looks along its own z axis.
    std::vector<Ref<GameObject>> eyeballs;
    /// Squashed flat for a blink.
    std::vector<Ref<GameObject>> sockets;
    /// The object whose motion the eyes anticipate.
    Ref<GameObject> body;

private:
    void OnEnable() override;
    void LateUpdate() override;

    Vec3 WantedGaze(Vec3 velocity) const;
    void Blink();

    /// Its own numbers, so that a blink never changes the course of the game.
    RandomGenerator random;
    Vec3 lastPosition;
    Quat gaze = NoRotation;
    float untilBlink = 1;
    float untilGlance = 2;
};
