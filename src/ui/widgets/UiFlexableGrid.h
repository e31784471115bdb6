#pragma once

#include "platform/canvas/LayoutGroup.h"

/// A grid that works out its rows and columns from the number of its children, on one page or on several side by side.
class UiFlexableGrid : public LayoutGroup {
public:
    enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

    FitType fitType = FitType::Uniform;
    int rows = 1;
    int columns = 1;
    Vec2 cellSize;
    Vec2 spacing;
    /// Whether the cells share out the group's width, and its height.
    bool fitX = false;
    bool fitY = false;
    bool paged = false;
    float pageShiftX = 0;
    int itemPerPage = 20;

    void Arrange() override;

private:
    void ChooseShape(int count);
};
