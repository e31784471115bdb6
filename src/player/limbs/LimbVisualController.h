#pragma once

#include <array>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "player/LimbTypeData.h"

class Animator;
class ChainAnimator;
class FabrikSolver;
class LimbBase;
class LimbLegController;
class ParticleSystem;
class SkinnedMeshRenderer;

enum class ShrinkStage { None, Shrink, UnShrink };

/// The look and motion of one limb place: its mesh, its bone chain, its flashes and its particles.
class LimbVisualController : public Component {
public:
    /// The length of an idle arm's chain.
    static constexpr float ArmLength = 2.512136f;
    /// How fast each bone retracts and straightens. Its size bounds the number of bones.
    static constexpr std::array<float, 19> ShrinkMultiplyTable = {1.0f,   1.056f, 1.111f, 1.167f, 1.222f, 1.278f, 1.333f,
                                                                  1.389f, 1.444f, 1.5f,   1.556f, 1.611f, 1.667f, 1.722f,
                                                                  1.778f, 1.833f, 1.95f,  2.0f,   2.0f};
    /// A retracted bone's local z. Chains run along -z.
    static constexpr float ShrunkBoneZ = -0.05f;

    LimbType limbType = LimbType::Arm;
    Color warningColor = Color::Red;
    Color addColor = Color::White;
    /// From the root outwards.
    std::vector<Ref<GameObject>> bones;
    Ref<FabrikSolver> ikFabricLeg;
    Ref<ChainAnimator> tailAnimator;
    Ref<SkinnedMeshRenderer> legRenderer;
    Ref<LimbBase> limbBase;
    Ref<ParticleSystem> extraArmParticle;
    Ref<ParticleSystem> levelUpParticle;
    Ref<ParticleSystem> creationParticle;
    Ref<LimbLegController> limbLegController;
    Ref<Animator> animator;

    /// The stage of the leg's step: it stays `Shrink` until the leg extends again.
    ::ShrinkStage LegShrinkStage() const { return legShrinkStage; }
    /// The stage of the motion now running.
    ::ShrinkStage ShrinkStage() const { return shrinkStage; }
    bool IsShirinking() const { return !canUpdateBones; }
    bool CanPlaySlimeParticle() const;

    void Init(bool isSiblingLeg);
    void UpdateVisual(LimbData legVisualData);
    void StartRun();
    void ShowLimb(bool show);
    void SetClimbing(bool isClimbing);
    void ChangeTailAnimatorAmount(float amount);
    void OnPortalStart();
    void OnPortalEnd();

    void PlayAttackAnimation();
    void PlayIdleAnimation();
    void Shrink();
    void UnShrink();
    void UnShrinkInstant();

    void ChangeMaterialColorWithAnimation(Color color, float animDur, int loopAmount);
    void PlayHitAnimation();
    void KillHitAnimationTweens();
    void LevelUpEffect();
    void CreationEffect(bool useColorEffect);

private:
    void Awake() override;
    void Update() override;

    void RefreshDrivers();
    void CopySolverPoses();
    void CaptureStartPose();
    void FinishUnShrink();
    Routine SettleRoutine();
    Routine ShrinkRoutine();
    Routine UnShrinkRoutine();

    ::ShrinkStage legShrinkStage = ::ShrinkStage::None;
    ::ShrinkStage shrinkStage = ::ShrinkStage::None;
    LimbData currentData;
    std::vector<Tween> colorTweens;
    bool canUpdateBones = false;
    bool runStarted = false;
    RoutineHandle shrinkRoutine;
    std::vector<float> shrinkStartZPositions;
    std::vector<Quat> shrinkStartRotations;
};
