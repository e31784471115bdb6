#pragma once

#include "framework/MonoSingleton.h"
#include "platform/animation/BoneChain.h"

enum class VisualLimbDebugStage { UnShrinked, ShrinkStart, ShrinkEnd, Shrinked, UnShrinkStart, UnShrinkEnd };

/// A limb's bones at one stage of a step.
struct LimbMovementDebuggerData {
    VisualLimbDebugStage visualLimbDebugStage;
    std::vector<BonePose> poses;
};

/// Keeps the records that a `LimbMovementDebugger` plays.
class LimbMovementDebuggerDataHolder : public Component {
public:
    std::vector<LimbMovementDebuggerData> LimbMovementDebuggerDatas;
};

/// Steps a bone chain through recorded poses.
class LimbMovementDebugger : public MonoSingleton<LimbMovementDebugger> {
public:
    /// The record that comes next.
    int dataId = 0;
    /// The record shown.
    VisualLimbDebugStage stage = VisualLimbDebugStage::UnShrinked;
    std::vector<BonePose> poses = std::vector<BonePose>(18);
    Ref<LimbMovementDebuggerDataHolder> limbMovementDebuggerDataHolder;
    chain::Bones bones;

    void Save(VisualLimbDebugStage recordStage, std::vector<BonePose> recordPoses);
    void PlayForward();
    void PlayBackward();
    void PlayForwardAnimated();

    void Inspect(Inspector& inspector) override;

private:
    std::vector<LimbMovementDebuggerData>& Records() const { return limbMovementDebuggerDataHolder->LimbMovementDebuggerDatas; }
    void Take(int record);
    /// False when there is none left.
    bool TakeNext();
    Routine Replay(std::vector<BonePose> goals);
};
