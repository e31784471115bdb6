#pragma once

#include "platform/scene/GameObject.h"
#include "player/LimbTypeData.h"

class LimbVisualController;

/// A place on the alien that is empty or holds a limb of some level.
class LimbBase : public Component {
public:
    int limbId = 0;
    /// The body length that this place needs.
    int bodyStretchLevel = 0;
    /// Its local pose is the limb's during the run.
    Ref<GameObject> originalPosition;
    Ref<LimbVisualController> limbVisual;

    int LimbId() const { return limbId; }
    int BodyStretchLevel() const { return bodyStretchLevel; }
    Ref<GameObject> OriginalPosition() const { return originalPosition; }
    const LimbData& LimbTypeData() const { return limbTypeData; }
    bool IsActive() const { return limbTypeData != nullptr; }
    LimbTypes Level() const { return limbTypeData ? limbTypeData->LimbType : LimbTypes::None; }
    float MoveSpeedMultiplier() const { return limbTypeData ? limbTypeData->BonusMoveSpeedMultiplier : 1; }

    virtual bool IsArm() const { return false; }
    /// Holds a limb of that level from now on, or none.
    virtual void UpdateLegVisual(LimbData data);
    virtual void StartRun(bool isInstant);

    void OnLevelUp();
    void OnCreation(bool useColorEffect);
    virtual void OnPortalStart();
    virtual void OnPortalEnd();

protected:
    LimbData limbTypeData;
};
