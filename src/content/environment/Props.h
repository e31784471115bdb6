#pragma once

#include "content/environment/Plot.h"

/// Props that more than one place uses. Each stands on y = 0 at the origin.
namespace content::scenery {

inline constexpr Color Whitewash = Color::Hex(0xFFFBF2);
inline constexpr Color Timber = Color::Hex(0xA9744B);
inline constexpr Color WindowGlass = Color::Hex(0x8FD3F4);

/// A box that stands on `base`.
MeshPart Block(MeshBuilder& m, Vec3 size, Color color, Vec3 base = {}, float bevel = 0);
/// A thin, four-sided rod.
MeshPart Rod(MeshBuilder& m, Vec3 from, Vec3 to, float radius, Color color);
/// A gable roof whose ridge runs along z.
MeshPart Roof(MeshBuilder& m, Vec3 size, Color color, float baseY);
/// Rows of windows on the two walls of a block that can be seen.
void Windows(MeshBuilder& m, Vec3 blockSize, float firstFloorY, Vec2 pane, Vec2 pitch, const std::function<Color()>& glass);
/// A rounded blotch on the ground, which fades from its middle to the ground's colour.
void Patch(MeshBuilder& m, Vec2 radii, Color middle, Color edge, float lift = 0.02f);
void Mound(MeshBuilder& m, Vec3 radii, Color foot, Color top);
void Rock(MeshBuilder& m, RandomGenerator& random, Color color);
/// A layered, flat-topped rock.
void Butte(MeshBuilder& m, RandomGenerator& random, float radius, float height, Color dark, Color light);
void Palm(MeshBuilder& m, float height);
void Tree(MeshBuilder& m, Color leaves);
void Bush(MeshBuilder& m, Color leaves);
void Parasol(MeshBuilder& m, Color color);
void Sailboat(MeshBuilder& m, Color sail);
void Car(MeshBuilder& m, Color color);

/// White wave crests on the water between two distances from the road.
void AddWaves(Plot& plot, float nearX, float farX, Color water);
/// The wavy line of foam where the water meets the sand.
void AddSurf(Plot& plot, float x, Color shallows);

}  // namespace content::scenery
