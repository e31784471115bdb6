/*
 * Moves the end road to where the main road ends and stands the score boards at the best row.
 * `Init` needs the level loaded with its final length, and, once a score is stored, the planner's
 * rows in place. The boards are placed there first and again after a stop, when the score may have
 * risen; each placing restarts their pop-up.
 */
#include "game/endroad/EndRoadFeature.h"

#include "game/endroad/EndRoadPlanner.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace {

constexpr size_t MirroredBoard = 1;
constexpr size_t RoadBoard = 2;
constexpr Vec3 RoadBoardOffset{1.75f, 0, 0};
constexpr Vec3 RoadBoardOffsetAfterStop{1.75f, 0, 5};

}  // namespace

void HighScoreTable::Init() {
    Owner().SetActive(true).SetLocalScale(0);
    tween::Scale(Owner(), targetScale, duration).SetEase(Ease::OutBack);
}

void EndRoadFeature::Init() {
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, position.y, LevelManager::Instance()->loadedLevel->RoadLength()});
    UpdateHighScore();
}

void EndRoadFeature::PlaceBoards(bool afterStop) {
    // Row 0 counts as a score, so only a negative one means that there is none.
    if (SaveData::HighScore() < 0 || GameManager::IsBonusLevel()) return;
    const Vec3 row = endRoadPlanner->GiveRoadBlockTransform(SaveData::HighScore());
    // Of three boards, two show before a stop and all three after. Adding to `i`, not subtracting
    // from the size, keeps an empty list from wrapping round.
    for (size_t i = 0; i + (afterStop ? 0 : 1) < highScoreTables.size(); ++i) {
        Vec3 offset = highScoreTableOffset;
        if (i == MirroredBoard) offset.x = -offset.x;
        if (i == RoadBoard) offset = afterStop ? RoadBoardOffsetAfterStop : RoadBoardOffset;
        if (afterStop) offset += highScoreZOffset;
        highScoreTables[i]->Owner().SetPosition(row + offset).SetRotation(Owner().Rotation());
        highScoreTables[i]->Init();
    }
}

void EndRoadFeature::BeamUp() { beamUpParticle->Play(); }
