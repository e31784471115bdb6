/*
 * Plays recorded bone poses back on a chain, either at once or as a slow blend. The records live
 * in the holder component, and Save appends to them in playing order. A record is first copied
 * into stage and poses and then put on the bones; dataId is the cursor that both directions share.
 */
#include "devtools/limbs/LimbMovementDebugger.h"

#include "platform/overlay/Inspector.h"

void LimbMovementDebugger::Save(VisualLimbDebugStage recordStage, std::vector<BonePose> recordPoses) {
    Records().push_back({recordStage, std::move(recordPoses)});
}

void LimbMovementDebugger::Take(int record) {
    stage = Records().at(size_t(record)).visualLimbDebugStage;
    poses = Records()[size_t(record)].poses;
}

bool LimbMovementDebugger::TakeNext() {
    const int count = int(Records().size());
    if (dataId < count) {
        Take(dataId++);
        return true;
    }
    // At the end the cursor goes back to the last record, from 3 to 2 with 3 records; the false
    // result keeps callers from touching the bones.
    if (count > 0) dataId = count - 1;
    return false;
}

void LimbMovementDebugger::PlayForward() {
    if (TakeNext()) chain::Apply(poses, bones);
}

void LimbMovementDebugger::PlayForwardAnimated() {
    if (TakeNext()) StartRoutine(Replay(poses));
}

void LimbMovementDebugger::PlayBackward() {
    if (dataId <= 0) return;
    Take(--dataId);
    chain::Apply(poses, bones);
}

// Takes its own copy of the goals, since poses may change during its 60 waits of 0.1 seconds,
// about six seconds in all.
Routine LimbMovementDebugger::Replay(std::vector<BonePose> goals) {
    constexpr int Steps = 60;
    std::vector<BonePose> start;
    for (size_t i = 0; i < bones.size(); ++i) {
        start.push_back(chain::PoseOf(*bones[i]));
        const Vec3 angles = bones[i]->LocalEuler();
        // Only the z angle comes from the record; x and y stay as the bone has them when the
        // replay begins.
        goals.at(i).rotation = Euler(angles.x, angles.y, ToEuler(goals.at(i).rotation).z);
    }
    for (int step = 0; step < Steps; ++step) {
        const float done = float(step) / Steps;
        for (size_t i = 0; i < bones.size(); ++i)
            bones[i]->SetLocalPose(Lerp(start[i].position, goals[i].position, done),
                                   Slerp(start[i].rotation, goals[i].rotation, done));
        co_await Seconds(0.1f);
    }
}

void LimbMovementDebugger::Inspect(Inspector& inspector) {
    // Must keep the order of VisualLimbDebugStage, whose value is the index.
    constexpr const char* stages[] = {"UnShrinked", "ShrinkStart", "ShrinkEnd", "Shrinked", "UnShrinkStart", "UnShrinkEnd"};
    inspector.Show("dataId", std::to_string(dataId));
    inspector.Show("stage", stages[int(stage)]);
    if (inspector.Button("PlayForward")) PlayForward();
    if (inspector.Button("PlayBackward")) PlayBackward();
    if (inspector.Button("PlayForwardAnimated")) PlayForwardAnimated();
}
