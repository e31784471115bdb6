#pragma once

#include <vector>

#include "platform/scene/GameObject.h"

class BodyModel;

/// The mini alien's body, which shows one of its models and carries its limbs.
class MiniBodyPart : public Component {
public:
    std::vector<Ref<BodyModel>> models;
    Ref<GameObject> limbsParent;

    void Init(int modelId);
    void ScaleEffect(float delay);

private:
    void Update() override;
};

/// Chooses the mini alien's look.
class MiniBodyManager : public Component {
public:
    int modelId = 0;
    Ref<MiniBodyPart> bodyPart;

    void Init() { bodyPart->Init(modelId); }
    void ChangeBody(int id) { bodyPart->Init(modelId = id); }
    void ScaleEffect() { bodyPart->ScaleEffect(0); }
};
