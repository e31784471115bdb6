/*
 * Keeps the points of a ribbon, newest at the front, and hands them on as quads when it is drawn
 * on a canvas. Each step ages the points, drops expired ones from the back and then updates the
 * head.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/core/Time.h"
#include "platform/particles/ParticleGeometry.h"
#include "platform/particles/ParticleWorld.h"
#include "platform/scene/GameObject.h"

void TrailRenderer::OnEnable() { ParticleWorld::Get().trails.Add(*this); }

void TrailRenderer::OnDisable() {
    ParticleWorld::Get().trails.Remove(*this);
    Clear();
}

void TrailRenderer::Draw(CanvasPainter& painter) {
    if (points.size() > 1) PaintQuads(painter, QuadsOf(*this, ViewAxes::OfCanvas(Owner())), TrailSprite(), additive);
}

void TrailRenderer::Simulate() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    for (Point& point : points) point.age += seconds;
    while (!points.empty() && points.back().age > time) points.pop_back();
    if (!emitting) return;

    // The head stays on the object, and is left behind as a point once it is far enough from the one before.
    const Point head{Owner().Position(), 0};
    const float spacing = minVertexDistance * EffectScale(Owner());
    // With a spacing of 0.1, a head 0.04 from the next point is moved along; at 0.1 or more it
    // stays and a new one goes before it.
    const bool headIsLoose = points.size() > 1 && Distance(points[0].position, points[1].position) < spacing;
    if (headIsLoose || (!points.empty() && points[0].position == head.position))
        points.front() = head;
    else
        points.push_front(head);
}
