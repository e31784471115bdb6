/*
 * Places and scales the nine pieces of a gate frame from a few measurements. The origin is the
 * middle of the bottom edge, so x runs to half the width on either side and y from 0 to the full
 * height. Changing a field in the inspector moves nothing until the button is pressed.
 */
#include "game/gates/ModularGateVisualHandler.h"

#include "platform/overlay/Inspector.h"
#include "platform/scene/GameObject.h"

void ModularGateVisualHandler::UpdateVisuals() {
    const auto place = [](Ref<GameObject> piece, float x, float y, Vec3 scale) {
        piece->SetLocalPosition({x, y, 0}).SetLocalScale(scale);
    };
    const float side = gateWidth / 2;
    // With the default size of 3 by 3 and an edge of 1, this is 1 by 1, and the correction makes
    // the centre 1.5 by 1.5. An edge wider than half the gate would turn it negative.
    const Vec2 inner{gateWidth - 2 * edgeWidth, gateHeight - 2 * edgeWidth};
    const Vec3 corner{edgeWidth, edgeWidth, gateDepth};
    const Vec3 beam{inner.x, edgeWidth, gateDepth};
    const Vec3 post{inner.y, edgeWidth, gateDepth};

    place(topLeft, -side, gateHeight, corner);
    place(topRight, side, gateHeight, corner);
    place(bottomLeft, -side, 0, corner);
    place(bottomRight, side, 0, corner);
    place(top, 0, gateHeight, beam);
    place(bottom, 0, 0, beam);
    place(left, -side, gateHeight / 2, post);
    place(right, side, gateHeight / 2, post);
    place(center, 0, gateHeight / 2, Vec3(inner + centerCorrection, 1));
}

void ModularGateVisualHandler::Inspect(Inspector& inspector) {
    inspector.Field("gateWidth", gateWidth);
    inspector.Field("gateHeight", gateHeight);
    inspector.Field("edgeWidth", edgeWidth);
    inspector.Field("centerCorrection", centerCorrection);
    inspector.Field("gateDepth", gateDepth);
    if (inspector.Button("UpdateVisuals")) UpdateVisuals();
}
