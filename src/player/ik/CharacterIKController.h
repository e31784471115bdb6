#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "player/ik/IkPosition.h"

class HumanoidIk;
enum class IkGoal;
enum class IkHint;

/// Makes the head, hands and feet of the animated humanoid that it is placed on follow target objects.
class CharacterIKController : public Component {
public:
    /// Bit flags.
    struct IKParts {
        enum : int { None = 0, Head = 1, HandLeft = 2, HandRight = 4, FootLeft = 8, FootRight = 16 };
    };
    enum class WeightType { General, Head, HandLeft, HandRight, FootLeft, FootRight };

    /// A hand or a foot, with its elbow or knee. Without a weight of its own, each uses the shared one.
    struct Limb {
        Ref<GameObject> target;
        bool useRotation = false;
        bool useWeight = false;
        float weight = 0;
        Ref<GameObject> hint;
        bool useHint = false;
        bool useHintWeight = false;
        float hintWeight = 0;
    };

    int Parts = IKParts::None;
    float startWeight = 0;
    Ref<GameObject> Head;
    bool useHeadWeight = false;
    float headWeight = 0;
    Limb HandLeft;
    Limb HandRight;
    Limb FootLeft;
    Limb FootRight;

    bool useHead() const { return Parts & IKParts::Head; }
    bool useHandLeft() const { return Parts & IKParts::HandLeft; }
    bool useHandRight() const { return Parts & IKParts::HandRight; }
    bool useFootLeft() const { return Parts & IKParts::FootLeft; }
    bool useFootRight() const { return Parts & IKParts::FootRight; }

    void SetWeight(float weightIK, WeightType type) { Weight(type) = weightIK; }
    /// The head's weight is set at once, whatever the duration.
    void SetWeight(float weightIK, float duration, WeightType type);
    void KillWeight();
    float GetWeight(WeightType type) { return Weight(type); }

    /// Moves the targets to a pose, and returns `duration`.
    float SetPose(const IkPosition& pose, float duration);
    Ref<GameObject> ChooseTarget(IkPosition::IKTransformType type) { return Target(type); }
    bool CheckRotation(IkPosition::IKTransformType type) const;
    /// Makes a standard set of nine targets beside the character.
    void CreateTargets();
    void Inspect(Inspector& inspector) override;

private:
    void Start() override;

    void OnAnimatorIK(HumanoidIk& ik) const;
    void Drive(HumanoidIk& ik, const Limb& limb, IkGoal goal, IkHint hint) const;
    float& Weight(WeightType type);
    Ref<GameObject>& Target(IkPosition::IKTransformType type);

    float weight = 0;
    Tween weightTween;
    Ref<GameObject> targetParent;
    std::vector<Tween> poseTweens;
};
