/*
 * Turns a render queue into calls and the flat arrays that they index. `Make` splits and sorts the
 * items, then `Append` adds each to the last call or opens a new one, so only neighbours in the
 * sorted order share a call. Calls point at the queue's own items, which must stay in place while
 * the plan is in use.
 */
#include "platform/render/DrawPlan.h"

#include <tuple>

namespace {

using Item = RenderQueue::Item;

// An opaque material turns to alpha blending once its colour or the item's tint is see-through;
// other blends stay as they are.
Blend BlendOf(const Item& item) {
    bool isFaded = item.options.tint.a < 1 || item.material->MainColor().a < 1;
    return item.material->blend == Blend::Opaque && isFaded ? Blend::Alpha : item.material->blend;
}

// A mirroring matrix flips the winding of triangles, so such items need calls of their own.
// Mirroring two axes cancels out.
bool IsMirrored(const Item& item) { return glm::determinant(glm::mat3(item.matrix)) < 0; }
int OrderOf(const Item& item) { return item.options.sortingOrder + item.material->sortingOrder; }
// After the transpose the three columns kept are the matrix's first three rows; the last is
// dropped.
DrawPlan::Rows RowsOf(const Mat4& matrix) { return DrawPlan::Rows(glm::transpose(matrix)); }

bool HaveSameClip(const Item& a, const Item& b) {
    const auto &first = a.options.clip, &second = b.options.clip;
    return first && second ? first->min == second->min && first->max == second->max : !first && !second;
}

// A mesh's tint is not compared, because each instance carries its own.
bool AreAlike(const Item& a, const Item& b) {
    return a.mesh == b.mesh && a.material == b.material && a.subMesh == b.subMesh && a.options.texture == b.options.texture &&
           (a.count > 0) == (b.count > 0) && HaveSameClip(a, b);
}

/// Near things first, so that they spare the device the pixels behind them; then like joins like.
void SortOpaque(std::vector<const Item*>& items) {
    std::ranges::stable_sort(items, {}, [](const Item* item) { return std::pair(OrderOf(*item), item->depth); });
    std::map<std::tuple<const Mesh*, const Material*, int, bool>, size_t> groupOf;
    std::vector<std::vector<const Item*>> groups;
    for (const Item* item : items) {
        // A group stands where its nearest item came: A, B, A becomes A, A, B. Texture and clip
        // are not in the key, so `Append` may still split a group.
        auto [place, isNew] = groupOf.try_emplace({item->mesh, item->material, item->subMesh, IsMirrored(*item)}, groups.size());
        if (isNew) groups.emplace_back();
        groups[place->second].push_back(item);
    }
    items.clear();
    for (const auto& group : groups) items.insert(items.end(), group.begin(), group.end());
}

}  // namespace

void DrawPlan::Make(const RenderQueue& queue, Order order) {
    calls.clear();
    instances.clear();
    bones.clear();
    indices.clear();

    std::vector<const Item*> opaque, rest;
    for (const Item& item : queue.Items())
        (order == Order::World && BlendOf(item) == Blend::Opaque ? opaque : rest).push_back(&item);
    SortOpaque(opaque);
    if (order == Order::World)
        std::ranges::stable_sort(rest, {}, [](const Item* item) { return std::pair(OrderOf(*item), -item->depth); });

    for (const Item* item : opaque) Append(queue, *item);
    // Blended items never join an opaque call, because `canJoin` compares the blend, so this count
    // is an exact border. In `AsGiven` order it is 0.
    opaqueCalls = calls.size();
    for (const Item* item : rest) Append(queue, *item);
}

void DrawPlan::Append(const RenderQueue& queue, const Item& item) {
    Blend blend = BlendOf(item);
    bool isMirrored = IsMirrored(item);
    // For a mesh `count` is its number of bones, otherwise its number of stream indices.
    size_t boneCount = item.mesh ? item.count : 0;
    auto canJoin = [&](const Call& call) {
        return AreAlike(*call.item, item) && call.blend == blend && call.isMirrored == isMirrored &&
               call.boneCount + boneCount <= BonesPerCall;
    };
    // The range starts at the present end of the arrays, so this must come before anything is
    // appended. With 20 bones each, 17 alike meshes fill 340 places and the next opens a new call.
    if (calls.empty() || !canJoin(calls.back()))
        calls.push_back({&item, blend, isMirrored, item.mesh ? instances.size() : indices.size(), 0, bones.size(), 0});

    Call& call = calls.back();
    if (!item.mesh) {
        auto run = std::span(queue.StreamIndices()).subspan(item.first, item.count);
        indices.insert(indices.end(), run.begin(), run.end());
        call.count += run.size();
        return;
    }
    instances.push_back({item.options.tint, RowsOf(item.matrix)});
    ++call.count;
    if (boneCount == 0) return;
    // Must be read before the count grows: the second mesh of 20 bones gets 20.
    instances.back().rows[0].x = float(call.boneCount);
    for (const Mat4& bone : std::span(queue.Bones()).subspan(item.first, boneCount)) bones.push_back(RowsOf(bone));
    call.boneCount += boneCount;
}
