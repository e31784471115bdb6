#pragma once

#include <vector>

#include "game/capsules/GlassCapsule.h"

/// A capsule of the end road. Running into one that still stands ends the run.
class EndRoadBlock : public GlassCapsule {
public:
    /// Its row, which is the distance that the best score counts.
    int index = 0;
    Ref<GameObject> targetRoot;

    int Index() const { return index; }
    Ref<GameObject> TargetRoot() const { return targetRoot; }
    void SetIndex(int value) { index = value; }
    void UpdateVisual() { SetHealth(health); }
    void Initialize() { UpdateVisual(); }
    /// The alien has run into it.
    void PlayerHit();

private:
    float CollapseSeconds() const override { return 0.25f; }
};

/// A row of capsules that share their health and index.
class EndRoadBlockGroup : public Component {
public:
    float health = 1;
    int index = 0;
    std::vector<Ref<EndRoadBlock>> endRoadBlocks;

    void SetHealth(float value);
    void SetIndex(int value);
};
