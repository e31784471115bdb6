/*
 * Builds the tutorial's text card, turn arrow and animated hand under the tutorial layer and hands
 * them to the `TutorialUIManager`. The hand's animator picks its state by the integer `HandState`,
 * and its tap event is passed on to `TutorialHand3D`. The hand's animator, trail and ripples run
 * on unscaled time, so they keep moving when game time is slowed or stopped.
 */
#include "content/tutorial/TutorialInterface.h"

#include "content/effects/Effects.h"
#include "content/ui/InterfaceLayers.h"
#include "content/ui/Kit.h"
#include "platform/animation/Animator.h"
#include "progression/tutorial/TutorialHand3D.h"
#include "progression/tutorial/TutorialUIManager.h"
#include "ui/panels/UIManager.h"

namespace content {
namespace {

// Indices into a `Pose`. They must keep the order of `joints` in `HandController`, whose names
// match the objects made by `AddHandPicture`.
enum Joint { Wrist, Thumb };

constexpr const char* TapHitEvent = "TapHit";
// Used for both the curve's touch-down and the event, so the hit coincides with the finger
// reaching the glass: 0.36 s into the 0.9 s clip.
constexpr float TapHitPhase = 0.4f;
/// Points of the hand's picture, from its centre.
constexpr Vec2 FingerTip{-38, 136};
constexpr Vec2 ThumbJoint{-44, -62};
constexpr float HandTilt = 24;
/// The height at which a thumb would steer.
constexpr float GestureY = -570;

/// 0 is on the glass, 1 is lifted off it.
void Lift(Pose pose, float amount) {
    pose[Wrist].offset = Vec3(26, -34, 0) * amount;
    pose[Wrist].euler.z = -9 * amount;
    pose[Wrist].scale = Vec3(1 + 0.2f * amount);
}

// Runs from 0 up to 1 at half phase and back to 0, so looping clips join without a jump. `Pan`,
// for example, goes from -60 to 60 and back.
float Wave(float phase) { return 0.5f - 0.5f * std::cos(2 * Pi * phase); }

std::shared_ptr<AnimatorController> HandController() {
    // Lifted at both ends, down on the glass from 0.4 to 0.55.
    const Curve tap = Curve::Linear({{0, 1}, {0.2f, 1}, {TapHitPhase, 0}, {0.55f, 0}, {0.85f, 1}});
    auto hand = std::make_shared<AnimatorController>();
    hand->joints = {"Wrist", "Thumb"};
    hand->parameters = {{"HandState", AnimatorParameterKind::Integer}};
    // In the order of `TutorialHand3DState`.
    hand->states = {
        {"Idle", {{1, true, [](Pose pose, float) { Lift(pose, 1); }}}},
        {"Tap",
         {{0.9f,
           true,
           [tap](Pose pose, float t) { Lift(pose, SmoothStep(0, 1, tap.Evaluate(t))); },
           {{TapHitPhase, TapHitEvent}}}}},
        {"Pinch", {{1.2f, true, [](Pose pose, float t) { pose[Thumb].euler.z = -34 * Wave(t); }}}},
        {"Point", {{2, true, [](Pose pose, float t) { pose[Wrist].euler.z = 12 * Wave(t) - 6; }}}},
        {"Pan", {{1.4f, true, [](Pose pose, float t) { pose[Wrist].offset.x = 120 * Wave(t) - 60; }}}},
        {"Drag", {{0.25f, false, [](Pose pose, float t) { Lift(pose, 1 - t); }}}},
        {"Drop", {{0.25f, false, [](Pose pose, float t) { Lift(pose, t); }}}},
    };
    // A state's index is the `HandState` value that selects it, so 4 leads to `Pan`. Inserting or
    // moving a state renumbers those after it.
    for (size_t i = 0; i < hand->states.size(); ++i)
        hand->transitions.push_back({.to = hand->states[i].name, .parameter = "HandState", .value = float(i), .fade = 0.1f});
    return hand;
}

void AddHandPicture(GameObject& scaleRoot) {
    GameObject& wrist = scaleRoot.CreateChild("Wrist").SetLocalEuler({0, 0, HandTilt});
    // Positions are taken relative to the finger tip, which puts the tip at the wrist's origin;
    // tilting and scaling then leave it pointing at the same spot. The thumb's joint lands at (-6,
    // -198).
    GameObject& thumb = wrist.CreateChild("Thumb", {ThumbJoint - FingerTip, 0});
    kit::Picture(thumb, "tutorial/thumb", kit::At(-30, 34));
    kit::Picture(wrist, "tutorial/hand", kit::At(-FingerTip.x, -FingerTip.y));
}

ParticleSystem& AddRipple(GameObject& parent, Vec2 position) {
    ParticleSystem& ripple = OnUnscaledTime(AddShockRing(parent, Color::White, ParticleFacing::Camera, 1.2f * CanvasEffectScale));
    ripple.Owner().SetLocalPosition({position, 0});
    return ripple;
}

std::vector<Ref<GameObject>> AddPath(GameObject& parent, const std::string& name, std::initializer_list<Vec2> points) {
    std::vector<Ref<GameObject>> markers;
    // The markers are children of the layer, not of the hand, so they stay in place while the hand
    // moves along them.
    for (Vec2 point : points) markers.push_back(parent.CreateChild(name, {point.x, GestureY + point.y, 0}));
    return markers;
}

TutorialHand3D& AddHand(GameObject& layer) {
    GameObject& root = layer.CreateChild("Hand").SetActive(false);
    TutorialHand3D& hand = root.Add<TutorialHand3D>();
    hand.trail = AddTrail(root, Color::White.WithAlpha(0.85f), 64, 0.45f);
    hand.trail->useUnscaledTime = true;
    hand.rippleParticle = AddRipple(root, {});
    hand.panParticles = {AddRipple(root, {}), AddRipple(root, {-20, -140})};
    // Copies only the references; the settings reach the particle systems themselves.
    for (Ref<ParticleSystem> ripple : hand.panParticles) {
        ripple->loop = true;
        ripple->duration = 0.6f;
    }
    // Starts at scale 0, so activating the root alone does not yet show the hand.
    hand.scaleRoot = root.CreateChild("ScaleRoot").SetLocalScale(0);
    AddHandPicture(*hand.scaleRoot);

    hand.animator = root.Add<Animator>();
    hand.animator->controller = HandController();
    hand.animator->useUnscaledTime = true;
    hand.animator->OnEvent.Add(hand, [&hand](const std::string& event) {
        if (event == TapHitEvent) hand.OnTapHitAnimationEvent();
    });

    hand.pinchPos = layer.CreateChild("PinchPoint");
    hand.swervePathPoints = AddPath(layer, "SwervePoint", {{-280, 0}, {0, 36}, {280, 0}});
    hand.dragToRotatePathPoints = AddPath(layer, "RotatePoint", {{-220, 60}, {0, -30}, {220, 60}});
    // A lying figure of eight, starting and ending in the middle: round the right loop first, then
    // the left.
    hand.dragToAimPathPoints =
        AddPath(layer, "AimPoint", {{0, 0}, {170, 90}, {260, 0}, {170, -90}, {-170, 90}, {-260, 0}, {-170, -90}, {0, 0}});
    return hand;
}

}  // namespace

void AddTutorialInterface(InterfaceLayers& layers) {
    GameObject& root = kit::Node(layers.tutorial, "TutorialInterface");
    TutorialUIManager& tutorial = root.Add<TutorialUIManager>();
    tutorial.tutorialTextBg = kit::Card(kit::SafeArea(root), kit::Pin(anchor::Top, {0, -236}, {860, 146}));
    tutorial.tutorialText = kit::InkLabel(tutorial.tutorialTextBg->Owner(), "", kit::At(0, 8, 790, 104), 72);
    tutorial.shooterTutorialYPos = -260;
    tutorial.dragToRotateArrow = kit::Picture(root, "tutorial/turn_arrow", kit::At(0, GestureY + 20));
    // Hidden by its scale, not by deactivating it.
    tutorial.dragToRotateArrow->Owner().SetLocalScale(0);
    tutorial.tutorialHand = AddHand(root);
    layers.manager.tutorialUIManager = tutorial;
}

}  // namespace content
