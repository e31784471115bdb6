/*
 * Runs every enabled animator during the animation phase, turning states, parameters and clips
 * into local poses of the joints. A tick first takes at most one transition, then advances the
 * playheads, raises the clip events that were passed, and only then samples and writes the pose.
 * Playhead time counts passes of the clip rather than seconds, and sampling, exit times and events
 * all rely on that. Parameter values and joints are held by index, in the controller's order. The
 * last blended pose is kept, because a fade that interrupts another starts from it.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Roster.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace {

class AnimatorSystem : public System<AnimatorSystem> {
public:
    Roster<Animator> animators;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        std::optional<Vec3> viewer;
        if (Ref<Camera> camera = Camera::Main()) viewer = camera->Owner().Position();
        animators.ForEach([&](Animator& animator) { Guarded("an animator", [&] { animator.Tick(viewer); }); });
    }
};

std::optional<size_t> FindState(const AnimatorController& controller, std::string_view name) {
    auto state = std::ranges::find(controller.states, name, &AnimatorState::name);
    if (state == controller.states.end()) return std::nullopt;
    return size_t(state - controller.states.begin());
}

void SampleClip(const AnimationClip& clip, float time, size_t jointCount, std::vector<JointPose>& pose) {
    // Starts from the neutral pose, so a clip need only write the joints it moves, and an empty
    // clip gives the rest pose.
    pose.assign(jointCount, {});
    if (clip.sample) clip.sample(pose, clip.loop ? Repeat(time, 1) : Clamp01(time));
}

void BlendTowards(std::vector<JointPose>& pose, const std::vector<JointPose>& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i].offset = Lerp(pose[i].offset, other[i].offset, weight);
        pose[i].euler = Lerp(pose[i].euler, other[i].euler, weight);
        pose[i].scale = Lerp(pose[i].scale, other[i].scale, weight);
    }
}

// Reflects the figure across its x = 0 plane. Paired joints trade poses first, then each joint,
// paired or not, has its sideways offset and its turns about y and z reversed; a turn about x
// looks the same in a mirror.
void Mirror(std::vector<JointPose>& pose, const AnimatorController& controller) {
    for (auto [left, right] : controller.mirrorPairs) std::swap(pose.at(size_t(left)), pose.at(size_t(right)));
    for (JointPose& joint : pose) {
        joint.offset.x = -joint.offset.x;
        joint.euler *= Vec3(1, -1, -1);
    }
}

}  // namespace

void Animator::OnEnable() { AnimatorSystem::Get().animators.Add(*this); }

void Animator::OnDisable() { AnimatorSystem::Get().animators.Remove(*this); }

void Animator::Bind() {
    // Without a controller this leaves `bound` false, so a later call tries again. Once bound, the
    // rest pose is never read again, or an animated pose would be taken for it.
    if (bound || !controller) return;
    bound = true;
    for (const AnimatorParameter& parameter : controller->parameters) values.push_back(parameter.initial);
    for (const std::string& name : controller->joints) {
        Ref<GameObject> object = name.empty() ? Ref<GameObject>(Owner()) : Owner().Find(name);
        if (object) {
            joints.push_back({object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
        } else {
            Log::Error("Animator on {} has no joint {}", Owner().Path(), name);
            // An empty entry keeps the later joints at the indices that clips and mirror pairs
            // use; `PoseJoints` skips it.
            joints.emplace_back();
        }
    }
}

std::optional<size_t> Animator::FindParameter(AnimatorId id) {
    // Binding here lets a parameter be set before the first tick. The index found is good for both
    // `values` and the controller's parameters.
    Bind();
    for (size_t i = 0; i < values.size(); ++i) {
        if (controller->parameters[i].id == id) return i;
    }
    Log::Warning("Animator on {} has no parameter with hash {}", Owner().Path(), id.hash);
    return std::nullopt;
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (auto index = FindParameter(id)) values[*index] = value;
}

float Animator::GetFloat(AnimatorId id) {
    auto index = FindParameter(id);
    return index ? values[*index] : 0;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return controller && !controller->states.empty() ? controller->states[current.state].name : none;
}

void Animator::CrossFade(std::string_view stateName, float seconds) {
    auto index = controller ? FindState(*controller, stateName) : std::nullopt;
    if (!index) return Log::Error("Animator on {} has no state {}", Owner().Path(), stateName);

    // Cutting into a running fade freezes the mixture on show, since `previous` can hold only one
    // state and the joints would jump. Otherwise the old state goes on playing beneath the fade.
    if (fadeLeft > 0)
        frozenPose = pose;
    else
        frozenPose.clear();
    const AnimatorState& state = controller->states[*index];
    previous = current;
    current = {*index, ValueOr(state.startPhaseParameter, 0)};
    // With 0 seconds no fade is left, so the new state shows at once and `PoseJoints` never
    // divides by this length.
    fadeLength = fadeLeft = seconds;
}

void Animator::Tick(std::optional<Vec3> viewer) {
    if (!controller || controller->states.empty()) return;
    Bind();
    TakeTransition();

    const float seconds = speed * (useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (fadeLeft > 0) Advance(previous, seconds);
    fadeLeft = std::max(0.f, fadeLeft - seconds);
    // Read after any transition, so that the span of events belongs to the state now playing.
    const float before = current.time;
    Advance(current, seconds);
    RaiseEvents(before, current.time);

    // Dropping the pose matters: a fade that starts while culled then has no stale pose to freeze
    // and samples the previous state instead.
    if (viewer && Distance(*viewer, Owner().Position()) > cullDistance) return pose.clear();
    PoseJoints();
    if (humanoid) {
        HumanoidIk ik;
        OnAnimatorIK.Raise(ik);
        ik.Solve(*humanoid, Owner().Forward());
    }
}

void Animator::TakeTransition() {
    const std::string& stateName = CurrentState();
    for (const AnimatorTransition& transition : controller->transitions) {
        if (current.time < transition.exitTime) continue;
        if (transition.from.empty() ? transition.to == stateName : transition.from != stateName) continue;
        // The parameter is tested last, so a trigger is used up only by a transition whose other
        // conditions already hold.
        if (transition.parameter) {
            auto index = FindParameter(transition.parameter);
            if (!index || values[*index] != transition.value) continue;
            if (controller->parameters[*index].kind == AnimatorParameterKind::Trigger) values[*index] = 0;
        }
        return CrossFade(transition.to, transition.fade);
    }
}

float Animator::BlendPosition(const AnimatorState& state) {
    // The state must have clips, because the size is unsigned and would wrap at 0; callers check
    // for that first.
    return Clamp(ValueOr(state.blendParameter, 0), 0, float(state.clips.size() - 1));
}

void Animator::Advance(Playhead& playhead, float seconds) {
    const AnimatorState& state = controller->states[playhead.state];
    float length = 1;
    if (!state.clips.empty()) {
        const float blend = BlendPosition(state);
        // Neighbouring clips share one playhead, so their lengths are mixed too: lengths of 1 and
        // 2 seconds at blend 0.25 make a pass of 1.25 seconds.
        length = Lerp(state.clips[size_t(blend)].length, state.clips[size_t(std::ceil(blend))].length, Repeat(blend, 1));
    }
    const float rate = std::max(0.f, state.speed * ValueOr(state.speedParameter, 1));
    // A clip of no length completes one pass a tick instead of dividing by zero. A state without
    // clips counts passes of one second.
    playhead.time += length > 0 ? seconds * rate / length : 1;
}

void Animator::RaiseEvents(float from, float to) {
    const AnimatorState& state = controller->states[current.state];
    if (state.clips.empty()) return;
    // Of two mixed clips only the nearer raises its events, so a shared footstep is not heard
    // twice.
    const AnimationClip& clip = state.clips[size_t(RoundToInt(BlendPosition(state)))];
    for (const AnimationEvent& event : clip.events) {
        // Finds the first occurrence at or after `from`. For a looping event at phase 0.25 and a
        // playhead at 1.1, the ceiling of 0.85 adds one pass and gives 1.25. The span includes its
        // start and excludes its end, so consecutive ticks neither repeat nor lose an event on the
        // boundary.
        const float next = event.phase + (clip.loop ? std::max(0.f, std::ceil(from - event.phase)) : 0);
        if (next >= from && next < to) OnEvent.Raise(event.name);
    }
}

void Animator::Sample(const Playhead& playhead, std::vector<JointPose>& result) {
    const AnimatorState& state = controller->states[playhead.state];
    if (state.clips.empty()) return result.assign(joints.size(), {});

    const float blend = BlendPosition(state);
    const size_t first = size_t(blend);
    SampleClip(state.clips[first], playhead.time, joints.size(), result);
    // A fraction above `first` means that a next clip exists, as the blend is clamped to the last
    // index. Whole numbers skip the second sampling.
    if (blend > float(first)) {
        std::vector<JointPose> neighbour;
        SampleClip(state.clips[first + 1], playhead.time, joints.size(), neighbour);
        BlendTowards(result, neighbour, blend - float(first));
    }
    if (ValueOr(state.mirrorParameter, 0) != 0) Mirror(result, *controller);
}

void Animator::PoseJoints() {
    Sample(current, pose);
    if (fadeLeft > 0) {
        std::vector<JointPose> fading = frozenPose;
        if (fading.empty()) Sample(previous, fading);
        // The weight is that of the old pose and falls from 1 to 0. With 0.05 of 0.2 seconds left,
        // the ratio 0.25 is smoothed to about 0.16.
        BlendTowards(pose, fading, SmoothStep(0, 1, fadeLeft / fadeLength));
    }
    for (size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        if (!joint.object) continue;
        joint.object->SetLocalPose(joint.restPosition + pose[i].offset, joint.restRotation * Euler(pose[i].euler));
        const Vec3 scale = joint.restScale * pose[i].scale;
        if (scale != joint.object->LocalScale()) joint.object->SetLocalScale(scale);
    }
}
