#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"

/// Names a parameter of an animator, by its name or by the hash of it. The default names none.
struct AnimatorId {
    int32_t hash = 0;

    constexpr AnimatorId() = default;
    constexpr AnimatorId(int32_t hash) : hash(hash) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(std::string_view name) {
        uint32_t value = 2166136261u;  // FNV-1a
        for (char letter : name) value = (value ^ uint8_t(letter)) * 16777619u;
        hash = int32_t(value);
    }

    constexpr explicit operator bool() const { return hash != 0; }
    constexpr bool operator==(const AnimatorId&) const = default;
};

/// What an animator plays while it is in one state.
struct AnimatorState {
    std::string name;
    /// With several, `blendParameter` picks one by its index, and a fraction mixes two neighbours in step.
    std::vector<AnimationClip> clips = {};
    AnimatorId blendParameter = {};
    /// Not below 0.
    float speed = 1;
    /// Multiplies `speed`.
    AnimatorId speedParameter = {};
    /// The phase at which the state is entered.
    AnimatorId startPhaseParameter = {};
    /// Swaps left and right while it is not 0.
    AnimatorId mirrorParameter = {};
};

/// A way from one state to another, taken on the first frame in which all that it asks for holds.
struct AnimatorTransition {
    /// When empty, any state but `to`.
    std::string from = {};
    std::string to;
    /// When given, it must equal `value`. A trigger or a bool is 1 when set; taking the transition clears a trigger.
    AnimatorId parameter = {};
    float value = 1;
    /// The passes of the current state's clip that must have been played.
    float exitTime = 0;
    /// Seconds of cross-fade.
    float fade = 0.15f;
};

enum class AnimatorParameterKind { Float, Integer, Bool, Trigger };

struct AnimatorParameter {
    AnimatorId id;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    float initial = 0;
};

/// The shared description of how a figure moves: its joints, parameters, states and transitions.
///
///     AnimatorController door;
///     door.joints = {"Hinge"};
///     door.parameters = {{"Open", AnimatorParameterKind::Trigger}};
///     door.states = {{.name = "Shut"},
///                    {.name = "Opening", .clips = {{0.5f, false, [](Pose pose, float t) { pose[0].euler.y = 90 * t; }}}}};
///     door.transitions = {{.to = "Opening", .parameter = "Open"}};
struct AnimatorController {
    /// Names of objects below the animator's own; an empty name is that object itself.
    std::vector<std::string> joints;
    /// Indices of the left and right joints that change places in a mirrored state.
    std::vector<std::pair<int, int>> mirrorPairs;
    std::vector<AnimatorParameter> parameters;
    /// The first is where an animator starts.
    std::vector<AnimatorState> states;
    /// Tried in order.
    std::vector<AnimatorTransition> transitions;
};
