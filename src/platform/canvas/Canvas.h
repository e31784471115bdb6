#pragma once

#include <optional>

#include "platform/canvas/RectTransform.h"

enum class CanvasMode { Screen, World };

/// The root of a tree of interface objects, which are drawn parents first and siblings in order. Canvases do not nest.
///
/// A screen canvas covers the screen and is drawn after the world, in a space of its own: the centre of the screen is
/// the origin and the screen is `SpaceHeight` high. The world positions of its objects are points of that space.
/// A world canvas is the x-y plane of its object, reads from its -z side, and is hit through the main camera.
class Canvas : public Component {
public:
    static constexpr float SpaceHeight = 20;

    CanvasMode mode = CanvasMode::Screen;
    /// Among screen canvases, a higher one lies on top. For a world canvas, its order among blended draws.
    int sortingOrder = 0;

    /// Makes `root` a screen canvas with a `CanvasScaler`, on the layer "UI". Call it before adding children.
    static Canvas& AddScreen(GameObject& root, int sortingOrder = 0);
    /// Makes `root` a world canvas of `size` interface units, each `unitLength` long in its parent's space.
    static Canvas& AddWorld(GameObject& root, Vec2 size, float unitLength = 0.01f);

    /// The canvas that the object lies on, or empty.
    static Ref<Canvas> Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }
    /// Fits the screen canvases and runs every layout group now, as happens by itself late in each frame.
    static void ForceUpdate();

    /// Between the space of the screen canvases and pixels.
    static Vec2 SpaceToScreen(Vec3 point);
    static Vec3 ScreenToSpace(Vec2 pixel);

    /// Where a world point of this canvas shows; nothing when it is behind the camera or there is no camera.
    std::optional<Vec2> ToScreen(Vec3 point) const;
    /// The point under a pixel in the own space of `object`, which lies on this canvas.
    std::optional<Vec2> ScreenToLocal(const GameObject& object, Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes a screen canvas: it is as many interface units high as the reference resolution, or more on a screen so
/// narrow that it would be less than `minWidth` wide.
class CanvasScaler : public Component {
public:
    float minWidth = 1080;

    Vec2 ReferenceResolution() const { return referenceResolution; }
    /// Takes effect at once.
    void SetReferenceResolution(Vec2 value);
    /// Pixels to an interface unit.
    float ScaleFactor() const;
    /// Brings the canvas in line with the screen's present size.
    void Fit();

private:
    Vec2 referenceResolution{1080, 1920};
};
