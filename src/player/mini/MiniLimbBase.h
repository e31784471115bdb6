/*
 * Gives arms and legs one public interface over a shared tail animator, with hooks for what
 * differs.
 */
#pragma once

#include "platform/scene/GameObject.h"
#include "player/LimbTypeData.h"

class MiniTailAnimatorController;

/// A limb of the mini alien.
class MiniLimbBase : public Component {
public:
    bool isLeft = false;
    Ref<MiniTailAnimatorController> tailAnimator;

    virtual bool IsArm() const { return false; }

    void StartRun();
    void UpdateLegVisual(LimbTypes type);
    void OnLevelUp();
    void OnCreation();

protected:
    // Both hooks do nothing by default, so a subclass overrides just what it needs.
    virtual void OnUpdateLegVisual(LimbTypes /*type*/) {}
    virtual void OnStartRun() {}

    LimbData legTypeData;
};
