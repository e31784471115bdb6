#pragma once

#include <vector>

#include "platform/canvas/RectTransform.h"

/// Places the active children of its object late in each frame, inner groups first. Derive from it for a layout of your own.
class LayoutGroup : public Component {
public:
    Insets padding;

    /// Runs the enabled groups on and below an object at once.
    static void RebuildNow(GameObject& root);

    virtual void Arrange() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    RectTransform& GetRect() const { return Owner().GetOrAdd<RectTransform>(); }
    /// The rectangles of the active children, in order, but for those with an `IgnoreLayout`.
    std::vector<RectTransform*> Items() const;
    /// Puts an item's top left corner at `offset`, measured rightwards and downwards from the group's.
    static void Place(RectTransform& item, Vec2 offset, Vec2 size);
};

/// Keeps its object, a background for instance, out of its parent's layout.
class IgnoreLayout : public Component {};

/// A row from left to right or a column from top to bottom, of items that keep their own sizes.
class StackLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0;
    Vec2 alignment = anchor::Center;
    /// Makes the group just long enough for its items.
    bool fitToContent = false;

    void Arrange() override;
};

/// Equal cells in centred rows, from the top.
class GridLayout : public LayoutGroup {
public:
    int columns = 3;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// Makes the group just high enough for its rows.
    bool fitToContent = false;

    void Arrange() override;
};
