#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"

/// What components ask the developer overlay to draw over the picture: shapes in the world and labels on the screen.
class Gizmos {
public:
    struct LineShape {
        Vec3 from, to;
        Color color;
    };
    struct SphereShape {
        Vec3 center;
        float radius;
        Color color;
    };
    struct ScreenLabel {
        std::string text;
        /// Pixels from the top left.
        Vec2 position;
        float fontSize;
        Color color;
    };

    void Line(Vec3 from, Vec3 to, Color color) { lines.push_back({from, to, color}); }
    void Sphere(Vec3 center, float radius, Color color) { spheres.push_back({center, radius, color}); }
    /// The edges of a box, given in the space that `toWorld` maps to the world.
    void Box(Vec3 center, Vec3 size, Color color, const Mat4& toWorld = Mat4(1));
    void Label(ScreenLabel label) { labels.push_back(std::move(label)); }

    std::vector<LineShape> lines;
    std::vector<SphereShape> spheres;
    std::vector<ScreenLabel> labels;
};
