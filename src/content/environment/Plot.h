#pragma once

#include <initializer_list>

#include "platform/core/Random.h"
#include "platform/render/MeshBuilder.h"

namespace content::scenery {

/// One tile of one roadside while it is being decorated. Everything is laid out as if on the right of the road, with x
/// counting outwards from the road's middle: props show their -x side to the road and their -z side to the camera.
class Plot {
public:
    static constexpr float Length = 60;
    /// Nothing stands nearer to the middle of the road than this.
    static constexpr float Verge = 8;

    Plot(MeshBuilder& mesh, float side, int version, int tile);

    bool IsLeft() const { return side < 0; }
    /// True for one tile in four, so that a landmark comes up now and then, on either side in turn.
    bool HasLandmark() const { return tile == (IsLeft() ? 0 : 1); }
    float Between(float low, float high) { return random.Range(low, high); }
    Color OneOf(std::initializer_list<uint32_t> colors);
    /// Calls `visit` with `count` places spread along the tile, each off its mark by up to `jitter` of a step.
    void Along(int count, float jitter, const std::function<void(float z)>& visit);

    /// Stands what `build` makes on the ground, with a soft shadow.
    void Stand(float x, float z, const std::function<void()>& build, float scale = 1, float yaw = 0);
    /// The same without a shadow, for what is flat or afloat.
    void Lay(float x, float z, const std::function<void()>& build, float scale = 1, float yaw = 0);

    MeshBuilder& m;
    RandomGenerator random;
    const int version;

private:
    MeshPart Put(float x, float z, const std::function<void()>& build, float scale, float yaw);

    float side;
    int tile;
};

/// The far view, as flat cut-outs in a ring round the camera. Bearings are degrees to the right of the road.
class Horizon {
public:
    static constexpr float Distance = 900;
    static constexpr float Span = 60;

    Horizon(MeshBuilder& mesh, Color haze) : m(mesh), haze(haze) {}

    float Between(float low, float high) { return random.Range(low, high); }
    /// Hangs what `build` makes in the x-y plane on the ring, in front of all that was hung before.
    MeshPart Hang(float bearing, float height, const std::function<void()>& build);
    /// Cut-outs that rise out of the haze, about every `step` degrees between two bearings. `shape` gives an outline.
    void Range(float from, float to, float step, Color color, const std::function<std::vector<Vec2>()>& shape);
    void Hills(float from, float to, float height, Color color);
    void Clouds(Color color);
    void Orb(float bearing, float height, float radius, Color bottom, Color top);

    MeshBuilder& m;

private:
    Color haze;
    RandomGenerator random{7};
    float distance = Distance;
};

}  // namespace content::scenery
