/*
 * Copies the library's font atlas into a texture once, then turns the frame's draw lists into
 * clipped triangles for the render queue. Both steps read the library's current context, so one
 * must be current before the layer is constructed.
 */
#include "platform/overlay/OverlayLayer.h"

#include <imgui.h>

#include <limits>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"

OverlayLayer::OverlayLayer() : material(Material::Sprites()) {
    layerOrder = std::numeric_limits<int>::max();

    unsigned char* texels = nullptr;
    int width = 0, height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&texels, &width, &height);
    auto font = std::make_shared<Texture>(width, height);
    // Texel rows and texture coordinates are both passed on as the library has them, so neither
    // may be flipped alone.
    std::copy_n(texels, font->Bytes().size(), font->EditBytes().begin());
    material->SetMainTexture(font);
}

void OverlayLayer::Submit(RenderQueue& queue) {
    const ImDrawData* frame = ImGui::GetDrawData();
    if (!frame) return;
    // The library counts pixels from the top.
    auto toScreen = [&](float x, float y) { return Vec2(x, frame->DisplaySize.y - y); };

    for (const ImDrawList* list : std::span(frame->CmdLists, size_t(frame->CmdListsCount))) {
        std::vector<StreamVertex> vertices;
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({Vec3(toScreen(vertex.pos.x, vertex.pos.y), 0),
                                {color.x, color.y, color.z, color.w},
                                {vertex.uv.x, vertex.uv.y}});
        }
        for (const ImDrawCmd& draw : list->CmdBuffer) {
            const ImDrawIdx* first = list->IdxBuffer.Data + draw.IdxOffset;
            std::vector<uint32_t> indices(first, first + draw.ElemCount);
            // The library gives left, top, right, bottom. With y turned round, its bottom edge
            // gives the lower corner: at a height of 600, y from 100 to 300 becomes 300 to 500.
            Rect clip{toScreen(draw.ClipRect.x, draw.ClipRect.w), toScreen(draw.ClipRect.z, draw.ClipRect.y)};
            queue.DrawGeometry(vertices, indices, *material, {.clip = clip});
        }
    }
}
