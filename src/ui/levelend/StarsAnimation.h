#pragma once

#include "platform/scene/GameObject.h"

class Image;
class ParticleSystem;

/// A star that slams into its place.
class LevelCompleteStar : public Component {
public:
    Ref<Image> starImage;
    Ref<ParticleSystem> particle;

    /// Hides it.
    void Initialize();
    void Animate(float delay) { StartRoutine(Slam(delay)); }

private:
    Routine Slam(float delay);
};

/// The level's stars, which come in one after another.
class StarsAnimation : public Component {
public:
    std::vector<Ref<LevelCompleteStar>> stars;
    float delayBetweenStars = 0.5f;

    void Initialize(int starCount);
};
