#pragma once

#include "player/limbs/LimbBase.h"

/// A leg place. A main leg passes everything on to the sibling that mirrors it.
class LegController : public LimbBase {
public:
    bool isSiblingLeg = false;
    Ref<LegController> siblingLegController;

    bool IsMainLeg() const { return !isSiblingLeg && siblingLegController; }

    void Init();
    void UpdateLegVisual(LimbData data) override;
    void StartRun(bool isInstant) override;
    void SetClimbing(bool isClimbing);
    void OnPortalStart() override;
    void OnPortalEnd() override;
};
