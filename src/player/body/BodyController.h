#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

class BodyModel;

/// The alien's central body. It stretches with the limb places in use, bobs on the run and swells at every catch.
class BodyController : public Component {
public:
    /// The body's depth scale on the run.
    static constexpr float RunScale = 2.5f;

    // One entry for each stretch level.
    std::vector<float> scaleValues;
    std::vector<float> colliderScaleValues;
    std::vector<Ref<BodyModel>> models;
    std::vector<Ref<GameObject>> bodyRootPositions;

    /// The part that bobs.
    Ref<GameObject> bodyVisual;
    Ref<GameObject> limbsParent;
    Ref<GameObject> bodyModel;
    Ref<GameObject> bodyRootOriginalPosition;
    Ref<GameObject> body1OriginalPosition;
    /// Follows the body-root position of the stretch level, or of the run.
    Ref<GameObject> visualRoot;
    Ref<GameObject> backPivot;
    Ref<GameObject> collTransform;

    int CurrentModelId() const { return currentModelId; }

    void Stretch(int bodyStretchLevel);
    void UpdateVisual(int bodyStretchLevel);
    void ChangeScale(float scale, bool isInstant, bool isFromStart);
    void StartRun();
    /// Returns the seconds until the swell starts.
    float ScaleEffect();
    void OnTouchBody();

private:
    void Update() override;

    bool IsTouched() const;
    Routine BobRoutine();

    Ref<GameObject> bodyRootTarget;
    int currentModelId = 0;
    bool runStarted = false;
    float currentScale = 0;
};
