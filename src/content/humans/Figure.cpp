/*
 * Turns a look into a live figure: a skeleton, a skinned mesh in two levels of detail, and an
 * animator. The skeleton comes first, because both the skin and the humanoid rig refer to its
 * joints. Meshes are cached by the look's name, while joints and animator are made anew for each
 * figure.
 */
#include "content/humans/Figure.h"

#include "content/humans/FigureKit.h"
#include "content/humans/HumanAnimations.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace content {
namespace {

/// From the camera. Beyond the first a face cannot be made out, and beyond the second a movement.
constexpr float DetailDistance = 70;
constexpr float AnimationDistance = 100;

// Two looks with the same name would share one mesh, so names must be unique. The prefix keeps the
// coarse mesh apart from the full one.
std::shared_ptr<Mesh> FigureMesh(const HumanLook& look, bool isCoarse) {
    return CachedMesh((isCoarse ? "FarHuman/" : "Human/") + look.name, [&](MeshBuilder& mesh) {
        FigureKit kit(mesh, look.physique, isCoarse);
        look.dress(kit);
    });
}

/// A different phase for each figure, without drawing on the game's random numbers.
float OwnPhase(const Object& figure) { return float(figure.InstanceId() % 97) / 97; }

// Relies on the joints of a limb being numbered in a row from the top down, and lists the limbs as
// left arm, right arm, left leg, right leg.
HumanoidRig RigOf(const std::vector<Ref<GameObject>>& joints) {
    const auto limb = [&](size_t upper) { return HumanoidRig::Limb{joints[upper], joints[upper + 1], joints[upper + 2]}; };
    return {joints[joint::Head], {limb(joint::ArmL), limb(joint::ArmR), limb(joint::ThighL), limb(joint::ThighR)}};
}

}  // namespace

Animator& AddFigure(GameObject& parent, const HumanLook& look) {
    GameObject& figure = parent.CreateChild("Figure");
    const std::vector<Ref<GameObject>> joints = AddSkeleton(figure, look.physique);

    auto& skin = figure.Add<SkinnedMeshRenderer>();
    skin.mesh = FigureMesh(look, false);
    skin.farMesh = FigureMesh(look, true);
    skin.farDistance = DetailDistance;
    skin.SetSharedMaterial(Material::Standard());
    skin.SetBones(joints);
    figure.SetLocalScale(look.physique.scale);

    auto& animator = figure.Add<Animator>();
    animator.controller = HumanAnimatorController();
    animator.humanoid = RigOf(joints);
    animator.cullDistance = AnimationDistance;
    // Keeps a crowd from moving in step. Id 200 gives 200 % 97 = 6, so it starts at 6 / 97, about
    // 0.06 of the clip.
    animator.SetNormalizedTime(OwnPhase(figure));
    return animator;
}

GameObject& AddHelmet(Animator& figure, const HumanLook& look) {
    // The helmet is modelled about the centre of the head but hangs from the head joint, so the
    // difference between the two is its offset.
    GameObject& helmet = figure.humanoid->head->CreateChild("Helmet", HeadCentre - look.physique.JointPosition(joint::Head));
    AddMesh(helmet, CachedMesh("Helmet/" + look.name, look.helmet));
    return helmet;
}

Animator& AddPanickingFigure(GameObject& parent, const HumanLook& look) {
    Animator& animator = AddFigure(parent, look);
    animator.Owner().SetLocalEuler({0, 180, 0});
    // Set before `Play`, as the state takes its starting phase from this parameter.
    animator.SetFloat("TerrifyStartFrame", OwnPhase(animator));
    animator.Play("Terrify");
    return animator;
}

}  // namespace content
