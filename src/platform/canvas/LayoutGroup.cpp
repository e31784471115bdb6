/*
 * Arranges child rectangles in rows, columns or grids. A group reads its children through `Items`,
 * works out offsets from its top left corner and hands them to `Place`, which turns them into
 * anchored positions. A group that fits its content resizes itself before it places anything, as
 * the offsets depend on its final size.
 */
#include "platform/canvas/LayoutGroup.h"

#include "platform/canvas/CanvasSystem.h"

void LayoutGroup::RebuildNow(GameObject& root) {
    const std::vector<Ref<LayoutGroup>> groups = root.GetComponentsInChildren<LayoutGroup>();
    // Backwards, so that inner groups have fitted their own size before an outer group measures
    // them.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if ((*group)->IsEnabled()) (*group)->Arrange();
}

void LayoutGroup::OnEnable() { CanvasSystem::Get().layoutGroups.Add(*this); }

void LayoutGroup::OnDisable() { CanvasSystem::Get().layoutGroups.Remove(*this); }

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (GameObject* child : Owner().Children()) {
        RectTransform* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>().Get() : nullptr;
        if (rect && !child->GetComponent<IgnoreLayout>()) items.push_back(rect);
    }
    return items;
}

void LayoutGroup::Place(RectTransform& item, Vec2 offset, Vec2 size) {
    item.SetAnchor(anchor::TopLeft).SetSizeDelta(size);
    // Offsets count downwards but positions upwards, and the pivot is what gets placed. An item of
    // 100x40 with a central pivot at offset (10, 20) lands at (60, -40).
    item.SetAnchoredPosition({offset.x + size.x * item.Pivot().x, -offset.y - size.y * (1 - item.Pivot().y)});
}

void StackLayout::Arrange() {
    const int along = vertical ? 1 : 0, across = 1 - along;
    const std::vector<RectTransform*> items = Items();
    // Starting one spacing short makes up for the one added after the last item: three items of 50
    // with spacing 10 give 170.
    float length = items.empty() ? 0 : -spacing;
    for (RectTransform* item : items) length += item->Size()[along] + spacing;

    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    Vec2 size = GetRect().Size();
    if (fitToContent) {
        size[along] = length + margins[along];
        GetRect().SetSize(size);
    }

    // `alignment` counts from the bottom and offsets from the top, hence the flipped y.
    const Vec2 room = size - margins, corner(padding.left, padding.top), fromTopLeft(alignment.x, 1 - alignment.y);
    Vec2 offset;
    offset[along] = (room[along] - length) * fromTopLeft[along];
    for (RectTransform* item : items) {
        const Vec2 itemSize = item->Size();
        offset[across] = (room[across] - itemSize[across]) * fromTopLeft[across];
        Place(*item, corner + offset, itemSize);
        offset[along] += itemSize[along] + spacing;
    }
}

void GridLayout::Arrange() {
    const std::vector<RectTransform*> items = Items();
    // Rounds up: 7 items in 3 columns make 3 rows. At least one column is assumed, which avoids a
    // division by zero.
    const int count = int(items.size()), perRow = std::max(1, columns), rows = (count + perRow - 1) / perRow;
    const Vec2 pitch = cellSize + spacing;
    if (fitToContent) GetRect().SetHeight(std::max(0.f, rows * pitch.y - spacing.y) + padding.top + padding.bottom);

    const float room = GetRect().Size().x - padding.left - padding.right;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // A short last row is centred by its own width. One cell of 100 in a room of 320 starts
        // 110 in.
        const float rowWidth = std::min(perRow, count - row * perRow) * pitch.x - spacing.x;
        Place(*items[i], Vec2(padding.left + (room - rowWidth) / 2, padding.top) + Vec2(i % perRow, row) * pitch, cellSize);
    }
}
