#pragma once

#include "platform/render/Renderer.h"

class Mesh;

/// Lines the road with tiles of scenery, in turn, for as far as the camera sees: so it fits a road of any length.
class SceneryStrip : public Renderer {
public:
    /// Each runs from z = 0 to `tileLength`, and stands on y = 0.
    std::vector<std::shared_ptr<Mesh>> tiles;
    float tileLength = 60;
    /// The farthest that a tile is drawn, however clear the air.
    float reach = 320;

    void Submit(RenderQueue& queue) override;
};

/// A mesh that keeps pace with the camera along the road: the plain ground, and the horizon.
class Backdrop : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    void Submit(RenderQueue& queue) override;
};
