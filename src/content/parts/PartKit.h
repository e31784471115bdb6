#pragma once

#include "content/Palette.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"

class CapsuleVictimSelector;
class Gate;
class GlassCapsule;
class MoneyPile;
class ParticleSystem;
class Scene;

/// What the builders in this folder share.
namespace content::parts {

inline constexpr float RoadWidth = 10;
inline constexpr float LaneX = 3;

inline constexpr Color Danger = Color::Hex(0xF5333F);
inline constexpr Color Chalk = Color::Hex(0xFFFBF2);
inline constexpr Color Steel = Color::Hex(0xC9D3E3);
inline constexpr Color Iron = Color::Hex(0x4A4C6A);
inline constexpr Color Wood = Color::Hex(0xD99A55);
inline constexpr Color Beam = Color::Hex(0x5CF2E0);

/// Makes `root` a body that the game knows by `tag`.
Rigidbody& AddBody(GameObject& root, std::string tag);
/// A trigger on a child of its own, standing on `foot`. Landing places are only cleared of things built like this.
BoxCollider& AddTrigger(GameObject& parent, Vec3 size, Vec3 foot = {}, Layer layer = {});
/// A child that shows a cached mesh.
GameObject& AddModel(GameObject& parent, const std::string& name, const std::function<void(MeshBuilder&)>& build,
                     Vec3 position = {});
/// A model with a body and a solid box round it, which can break loose and fall.
Rigidbody& AddLoosePiece(GameObject& parent, const std::string& name, const std::function<void(MeshBuilder&)>& build,
                         Vec3 position);
/// A rounded board with slanting stripes on its front and top, centred on the origin.
MeshPart StripedBoard(MeshBuilder& m, Vec3 size, Color ground, Color stripe);
/// An arrowhead in the x-y plane that points up.
std::vector<Vec2> Chevron(float width, float thickness);

/// How a kind of gate differs from the others.
struct GateLook {
    std::string name;
    Color color;
    /// How much whiter the pane is than the frame.
    float paleness = 0.15f;
    float width = 4.5f;
};
inline constexpr float GateHeaderY = 3.45f;
inline constexpr float GateFaceZ = -0.32f;
/// The frame, trigger and burst of a gate, without its labels.
Gate& AddGate(GameObject& root, const GateLook& look);

void BuildStatGate(GameObject& root);
void BuildArmGate(GameObject& root);
void BuildAddArmGate(GameObject& root);
void BuildTransformationGate(GameObject& root);

MoneyPile& AddMoneyPile(GameObject& root, float value);
/// Gives a capsule its body, looks, figure and money.
void DressCapsule(GlassCapsule& capsule, std::string tag, Color trim, float triggerWidth, float money);
void AddVictims(CapsuleVictimSelector& selector);

/// A spinning saucer on a new child, which is returned. At a size of 1 it is 4 across.
GameObject& AddSaucer(GameObject& parent, Vec3 position, float size);
/// A cone of light with motes that rise or fall in it, from `foot` up.
ParticleSystem& AddBeam(GameObject& parent, Vec3 foot, float radius, float height, bool rising);

std::vector<Template<>> ObstacleTemplates();
std::vector<Template<>> BoosterTemplates();
std::vector<Template<>> WallTemplates();
std::vector<Template<>> UfoTemplates();
void AddBoosterMaterials(Scene& scene);
void AddEndRoads(Scene& scene);

}  // namespace content::parts
