#pragma once

#include <vector>

#include "game/road/RoadFeatures.h"
#include "platform/core/Math.h"

class EndRoadPlanner;
class ParticleSystem;

/// A board that marks the best distance on the end road.
class HighScoreTable : public Component {
public:
    Vec3 targetScale = vec::One;
    float duration = 0.5f;

    /// Pops it up.
    void Init();
};

/// The last road of a level: rows of capsules, the boards at the best distance, and the UFO at its end.
class EndRoadFeature : public BaseRoadFeature {
public:
    Vec3 highScoreTableOffset;
    /// Added after a stop.
    Vec3 highScoreZOffset{0, 0, -1};
    Ref<GameObject> beamUpPosition;
    Ref<ParticleSystem> beamUpParticle;
    /// At the offset, at its mirror image, and one on the road. The last only shows after a stop.
    std::vector<Ref<HighScoreTable>> highScoreTables;
    Ref<EndRoadPlanner> endRoadPlanner;

    RoadTypes RoadType() const override { return RoadTypes::End; }
    void Init() override;
    Ref<GameObject> BeamUpPosition() const { return beamUpPosition; }
    void UpdateHighScore() { PlaceBoards(false); }
    void UpdateHighScoreLevelEnd() { PlaceBoards(true); }
    void BeamUp();

private:
    void PlaceBoards(bool afterStop);
};
