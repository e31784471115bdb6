#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/HumanoidIk.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

/// Plays a controller on the jointed objects below it, once a frame after the routines. The pose that the joints have
/// when it is first used is their rest pose. While it is disabled it leaves them alone; parameters can be set at any time.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool useUnscaledTime = false;
    /// Farther than this from the main camera, states and events go on but the joints are not moved.
    float cullDistance = std::numeric_limits<float>::infinity();
    /// A humanoid has an IK pass. Its joints must be among the controller's, which puts them back before each pass.
    std::optional<HumanoidRig> humanoid;

    /// Raised with the name of each clip event that the current state passes.
    Event<const std::string&> OnEvent;
    /// Raised for a humanoid once it has been posed, for listeners to set this frame's goals.
    Event<HumanoidIk&> OnAnimatorIK;

    static constexpr int32_t StringToHash(std::string_view name) { return AnimatorId(name).hash; }

    // A parameter that the controller lacks is logged as a warning, and reads as 0.
    void SetFloat(AnimatorId id, float value);
    void SetInteger(AnimatorId id, int value) { SetFloat(id, float(value)); }
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    /// It stays set until a transition takes it.
    void SetTrigger(AnimatorId id) { SetFloat(id, 1); }
    float GetFloat(AnimatorId id);
    bool GetBool(AnimatorId id) { return GetFloat(id) != 0; }

    /// Starts a state from its beginning, whatever the transitions say.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    /// The state being played or faded into.
    const std::string& CurrentState() const;
    /// Passes of the current clip played so far.
    float NormalizedTime() const { return current.time; }
    /// Sets the phase of the current state, so that a crowd does not move as one.
    void SetNormalizedTime(float time) { current.time = time; }

    /// For the animation system: one frame. Without a viewer nothing is culled.
    void Tick(std::optional<Vec3> viewer);

private:
    struct Playhead {
        size_t state = 0;
        float time = 0;
    };
    struct Joint {
        Ref<GameObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    std::optional<size_t> FindParameter(AnimatorId id);
    float ValueOr(AnimatorId id, float fallback) { return id ? GetFloat(id) : fallback; }
    void TakeTransition();
    float BlendPosition(const AnimatorState& state);
    void Advance(Playhead& playhead, float seconds);
    void RaiseEvents(float from, float to);
    void Sample(const Playhead& playhead, std::vector<JointPose>& result);
    void PoseJoints();

    bool bound = false;
    std::vector<float> values;
    std::vector<Joint> joints;
    Playhead current;
    Playhead previous;
    /// The pose last shown; and the one that a fade starts from when it cut into another fade.
    std::vector<JointPose> pose;
    std::vector<JointPose> frozenPose;
    float fadeLength = 0;
    float fadeLeft = 0;
};
