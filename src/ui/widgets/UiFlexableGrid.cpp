/*
 * Chooses rows and columns from the number of children on a page, then places the children row by
 * row, each page shifted by `pageShiftX`.
 */
#include "ui/widgets/UiFlexableGrid.h"

void UiFlexableGrid::Arrange() {
    const std::vector<RectTransform*> items = Items();
    if (items.empty()) return;
    const int perPage = paged ? std::max(1, itemPerPage) : int(items.size());
    ChooseShape(perPage);

    const Vec2 size = GetRect().Size();
    if (fitX) cellSize.x = (size.x - spacing.x * (columns - 1) - padding.left - padding.right) / columns;
    if (fitY) cellSize.y = (size.y - spacing.y * (rows - 1) - padding.top - padding.bottom) / rows;

    for (int i = 0; i < int(items.size()); ++i) {
        const int page = i / perPage, slot = i % perPage;
        const Vec2 pageCorner(page * pageShiftX + padding.left, padding.top);
        Place(*items[i], pageCorner + Vec2(slot % columns, slot / columns) * (spacing + cellSize), cellSize);
    }
}

// The starting side is the rounded-up square root, so 5 items give 3: Uniform keeps 3 by 3, Width
// cuts the rows to 2, and Height cuts the columns to 2. The limits of 1 must come before the
// divisions.
void UiFlexableGrid::ChooseShape(int count) {
    if (fitType != FitType::FixedRows && fitType != FitType::FixedColumns) rows = columns = CeilToInt(std::sqrt(count));
    rows = std::max(1, rows);
    columns = std::max(1, columns);
    if (fitType == FitType::Width || fitType == FitType::FixedColumns) rows = (count + columns - 1) / columns;
    if (fitType == FitType::Height || fitType == FitType::FixedRows) columns = (count + rows - 1) / rows;
}
