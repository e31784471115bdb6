#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

class BodyModel;
class LimbSlot;

/// A body segment that shows as its merge slots open: faded while they are next in line, solid once they are open.
class BodyPart : public Component {
public:
    std::vector<Ref<LimbSlot>> slots;
    std::vector<Ref<BodyModel>> models;
    Ref<GameObject> originalPos;
    Ref<GameObject> bodyVisual;
    Ref<GameObject> limbsParent;

    bool IsUnlocked() const;
    bool IsFaded() const;

    void Init(int modelId, bool isArmGate);
    void SetActive(bool active);
    void SetMaterial();
    void StartRun(bool isInstant);
    void ScaleEffect(float delay);

private:
    void Update() override;

    Routine BobRoutine();

    int currentModelId = 0;
    bool isActive = false;
};
