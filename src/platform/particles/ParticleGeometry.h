#pragma once

#include <vector>

#include "platform/canvas/CanvasPainter.h"

class GameObject;
class ParticleSystem;
class TrailRenderer;

/// The directions in the world that show as right and up.
struct ViewAxes {
    Vec3 right;
    Vec3 up;

    /// Those of the canvas that the object lies on, or else the world's.
    static ViewAxes OfCanvas(const GameObject& object);
};

/// The factor by which an object's scale stretches the lengths of its effects.
float EffectScale(const GameObject& object);

const Sprite& SpriteOf(const ParticleSystem& system);
const Sprite& TrailSprite();

// In world space.
std::vector<CanvasQuad> QuadsOf(const ParticleSystem& system, const ViewAxes& axes);
std::vector<CanvasQuad> QuadsOf(const TrailRenderer& trail, const ViewAxes& axes);

void PaintQuads(CanvasPainter& painter, const std::vector<CanvasQuad>& quads, const Sprite& sprite, bool additive);
