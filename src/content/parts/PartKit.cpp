/*
 * Helpers that put together tagged bodies, triggers and cached models, plus two shapes for painted
 * markings. The object helpers hang a component or child on the object they are given and return a
 * reference that the caller can go on configuring. The loose piece is the model helper's result
 * with a collider and a body added.
 */
#include "content/parts/PartKit.h"

namespace content::parts {

Rigidbody& AddBody(GameObject& root, std::string tag) { return root.SetTag(std::move(tag)).Add<Rigidbody>(); }

BoxCollider& AddTrigger(GameObject& parent, Vec3 size, Vec3 foot, Layer layer) {
    return parent.CreateChild("Trigger", foot).SetLayer(layer).Add<BoxCollider>([&](BoxCollider& box) {
        box.isTrigger = true;
        box.size = size;
        box.center = vec::Up * (size.y / 2);
    });
}

GameObject& AddModel(GameObject& parent, const std::string& name, const std::function<void(MeshBuilder&)>& build, Vec3 position) {
    // The name is the cache key, so each different shape needs a name of its own.
    return AddMesh(parent.CreateChild(name, position), CachedMesh("Parts/" + name, build)).Owner();
}

Rigidbody& AddLoosePiece(GameObject& parent, const std::string& name, const std::function<void(MeshBuilder&)>& build,
                         Vec3 position) {
    GameObject& piece = AddModel(parent, name, build, position).SetLayer({});
    // Measured from the finished mesh, so the collider follows a change of shape.
    const Bounds bounds = piece.GetComponent<MeshRenderer>()->mesh->LocalBounds();
    piece.Add<BoxCollider>([&](BoxCollider& box) {
        box.center = bounds.Center();
        box.size = bounds.Size();
    });
    return piece.Add<Rigidbody>();
}

MeshPart StripedBoard(MeshBuilder& m, Vec3 size, Color ground, Color stripe) {
    constexpr float Bevel = 0.05f, Proud = 0.02f, StripeWidth = 0.36f;
    return m.Group([&] {
        m.Box(size, Bevel).Paint(ground);
        // The slant is at most half a stripe, so a stripe stays inside its own pitch of 0.72: 0.18
        // + 0.18 = 0.36 to either side.
        const float top = size.y / 2 + Proud, slant = std::min(size.y / 3, StripeWidth / 2), half = StripeWidth / 2;
        // A board 3.4 wide gets int(3.4 / 0.72) = 4 stripes, centred at -1.08, -0.36, 0.36 and
        // 1.08.
        const int count = std::max(int(size.x / (2 * StripeWidth)), 1);
        for (int i = 0; i < count; ++i) {
            m.Extrude({{-half - slant, -top}, {half - slant, -top}, {half + slant, top}, {slant - half, top}}, size.z + 2 * Proud)
                .Move((float(i) + 0.5f - float(count) / 2) * 2 * StripeWidth, 0, 0)
                .Paint(stripe);
        }
    });
}

std::vector<Vec2> Chevron(float width, float thickness) {
    const float side = width / 2, rise = width / 3;
    return {{0, rise}, {-side, 0}, {-side, -thickness}, {0, rise - thickness}, {side, -thickness}, {side, 0}};
}

}  // namespace content::parts
