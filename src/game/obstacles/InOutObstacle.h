#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// A field of pins that sink into the road and rise again in a pattern.
class InOutObstacle : public Component {
public:
    struct State {
        float Duration = 1;
        /// Which pins stand; one entry for each.
        std::vector<bool> Pins;
    };

    std::vector<Ref<GameObject>> obstacles;
    std::vector<State> states;
    float inOutTime = 0.25f;
    /// How far below the road the pins sink.
    float inOutHeight = 1.5f;

private:
    void Start() override;
    Routine PlayPattern();
    Routine Sink();
    Routine Rise(State state);
    bool IsHeard() const;

    Ref<GameObject> playerTransform;
};
