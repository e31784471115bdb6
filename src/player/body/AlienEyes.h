#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

/// Makes a pair of eyes blink and look about: at the viewer while the body stands, and where it is heading on the run.
class AlienEyes : public Component {
public:
    /// Each looks along its own z axis.
    std::vector<Ref<GameObject>> eyeballs;
    /// Each turns down over its eyeball by `lidTravel` degrees for a blink.
    std::vector<Ref<GameObject>> lids;
    float lidTravel = 130;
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
    Vec3 gaze = vec::Up;
    float untilBlink = 1;
    float untilGlance = 2;
};
