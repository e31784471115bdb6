/*
 * Stretches a body model with its head at the end, and sets its transparency. The functions in the
 * body namespace serve both the central body and its parts, so that they swap models, swell and
 * bob alike.
 */
#include "player/body/BodyModel.h"

#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"

void BodyModel::ChangeScale(float scale, bool /*isInstant*/) {
    constexpr float Duration = 0.3f;
    // Tweens left from an earlier change would pull the same pieces towards the old scale.
    for (const Tween& running : tweens) running.Kill();
    const Vec3 midScale(Vec2(midModel->LocalScale()), scale);
    // The head moves with the end of the middle: a scale of 2.5 puts it at 1.25.
    tweens = {tween::Scale(midModel, midScale, Duration), tween::LocalMoveZ(headModel, scale * LengthPerScale, Duration)};
}

void BodyModel::SetAlpha(float alpha, bool isFull) {
    for (Ref<MeshRenderer> renderer : renderers)
        for (const auto& material : isFull ? renderer->SharedMaterials() : renderer->OwnMaterials())
            material->SetMainColor(material->MainColor().WithAlpha(alpha));
}

namespace body {

// An index outside the list hides all models.
void ShowOnly(const std::vector<Ref<BodyModel>>& models, int index) {
    for (size_t i = 0; i < models.size(); ++i) models[i]->Active(int(i) == index);
}

void Pulse(GameObject& body, float delay) {
    // Additive, so it swells on top of the present scale; the second loop runs backwards and takes
    // the swell away again.
    tween::Scale(body, 0.2f, 0.1f).SetAdditive().SetEase(Ease::InOutSine).SetDelay(delay).SetLoops(2, Loop::Yoyo);
}

void TakeRunPose(GameObject& piece, const GameObject& anchor, bool isInstant) {
    if (isInstant) {
        piece.SetLocalPose(anchor.LocalPosition(), anchor.LocalRotation());
        return;
    }
    tween::LocalMove(piece, anchor.LocalPosition(), 0.5f).SetEase(Ease::InQuad);
    tween::LocalRotate(piece, anchor.LocalRotation(), 0.5f).SetEase(Ease::InQuad);
}

float PickBobDepth() { return Random::Value() < 0.5f ? 0.02f : 0.05f; }

}  // namespace body
