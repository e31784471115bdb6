#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

/// Makes its object burst out, then home in on a target that may move.
class TarvoCollectAnimation : public Component {
public:
    static constexpr float scatterRangeHorizontal = 2;
    static constexpr float scatterRangeVertical = 0;

    void CollectAnimation(Ref<GameObject> target, Action onComplete = {}, Action onStart = {});

private:
    Routine Collect(Ref<GameObject> target, Action onComplete);
};

/// Makes its object fly along a curve to where a target was.
class TarvoDeliverAnimation : public Component {
public:
    /// (min, max) of the flight's seconds, and of its rise.
    Vec2 animTimeRange{0.5f, 0.8f};
    Vec2 verticalScatterRange{1, 2};
    float horizontalScatterRange = 3;

    void DeliverAnimation(Ref<GameObject> target, Action onComplete = {}, Action onStart = {});

private:
    Routine Deliver(Vec3 way, Action onComplete);
};
