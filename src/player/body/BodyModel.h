#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

class MeshRenderer;

/// One look of the alien's body: a middle that stretches, and a head that rides on its end.
class BodyModel : public Component {
public:
    /// The length of the middle at a depth scale of 1.
    static constexpr float LengthPerScale = 0.5f;

    std::vector<Ref<MeshRenderer>> renderers;
    Ref<GameObject> visual;
    Ref<GameObject> midModel;
    Ref<GameObject> headModel;
    Ref<GameObject> startPos;

    Ref<GameObject> StartPos() const { return startPos; }

    void Active(bool active) { visual->SetActive(active); }
    void ChangeScale(float scale, bool isInstant);
    /// With `isFull` on the shared materials, otherwise on copies of its own.
    void SetAlpha(float alpha, bool isFull);

private:
    std::vector<Tween> tweens;
};

/// What all kinds of body do alike.
namespace body {

void ShowOnly(const std::vector<Ref<BodyModel>>& models, int index);
/// A short swell and back.
void Pulse(GameObject& body, float delay);
/// Moves a piece from its place in the merge area to the local pose of its anchor.
void TakeRunPose(GameObject& piece, const GameObject& anchor, bool isInstant);
/// How far a running body bobs: one of two depths, by chance.
float PickBobDepth();

}  // namespace body
