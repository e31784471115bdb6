#pragma once

#include "platform/animation/BoneChain.h"

/// Spreads a body's limbs out or lines them up, as an aid to finding their rest poses.
class LegPosEditor : public Component {
public:
    Vec2 randomYRange;
    std::vector<Ref<GameObject>> legs;
    std::vector<Ref<GameObject>> leftLimbs;
    std::vector<Ref<GameObject>> rightLimbs;
    std::vector<BonePose> originalPoses;

    void RandomizeLegPoseY();
    /// Fans each side's limbs out evenly.
    void RandomizeRotation();
    void SetOriginalRotation();
    void GetOriginalPoses();

    void Inspect(Inspector& inspector) override;
};

/// Short cuts to the parts of an alien, for whoever edits it.
class PlayerEditorRef : public Component {
public:
    Ref<GameObject> legsParent;
    Ref<GameObject> armsParent;
    std::vector<Ref<GameObject>> legs;
    std::vector<Ref<GameObject>> arms;
    Ref<GameObject> mergeAreaCanvas;
    Ref<GameObject> extraSlotLeft;
    Ref<GameObject> extraSlotRight;
};
