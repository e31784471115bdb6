/*
 * Builds a barricade in one of three looks, out of loose pieces that can fly off. AddBarricade
 * sets up the root with its body, trigger, shadow and health label, then lets the builder for the
 * type add the pieces. All pieces go through AddPiece, which registers them with the Barricade.
 * The order of those calls is therefore behaviour as well as layout: it is the order in which the
 * early pieces go.
 */
#include "content/parts/PartKit.h"
#include "content/parts/Parts.h"
#include "content/ui/Kit.h"
#include "game/obstacles/Barricade.h"
#include "game/obstacles/Obstacle.h"

namespace content {
namespace {

using namespace parts;

constexpr float Width = 3.4f;
constexpr float PostX = 1.35f;

enum class Goes { Early, Last };

/// Pieces that go early do so in the order in which they are added.
GameObject& AddPiece(Barricade& barricade, Goes goes, const std::string& name, const std::function<void(MeshBuilder&)>& build,
                     Vec3 position) {
    Rigidbody& body = AddLoosePiece(barricade.Owner(), name, build, position);
    BarricadePart& part = body.Owner().Add<BarricadePart>();
    part.rb = body;
    // Every piece is listed here, but only the early ones enter partFlyOrder. A piece that goes
    // last is known by its absence from that list.
    barricade.barricadeParts.push_back(part);
    if (goes == Goes::Early) barricade.partFlyOrder.push_back(part);
    return body.Owner();
}

void BuildWooden(Barricade& barricade) {
    const auto post = [](MeshBuilder& m) { m.Box({0.3f, 1.5f, 0.3f}, 0.07f).Paint(Wood.Shaded(0.7f)); };
    const auto board = [](MeshBuilder& m) {
        m.Box({Width, 0.34f, 0.12f}, 0.04f).Gradient(Wood.Shaded(0.85f), Wood);
        // One nail head, mirrored to the other end, so there is one in front of each post.
        m.Sphere(0.06f, 6).Move(PostX, 0, -0.06f).MirrorX().Paint(Iron);
    };
    // The crooked board is nearest the front, at -0.33, and goes first. One board and both posts
    // go last, so a barrier stays standing until the end.
    AddPiece(barricade, Goes::Early, "FenceBoard", board, {0, 0.75f, -0.33f}).SetLocalEuler({0, 0, 17});
    AddPiece(barricade, Goes::Early, "FenceBoard", board, {0, 1.2f, -0.2f}).SetLocalEuler({0, 0, -2});
    AddPiece(barricade, Goes::Early, "FenceBoard", board, {0, 0.3f, -0.2f});
    AddPiece(barricade, Goes::Last, "FenceBoard", board, {0, 0.75f, -0.2f}).SetLocalEuler({0, 0, 2});
    for (float x : {-PostX, PostX}) AddPiece(barricade, Goes::Last, "FencePost", post, {x, 0.75f, 0});
}

void BuildPolice(Barricade& barricade) {
    static constexpr Color Blue = Color::Hex(0x2456D6);
    const auto trestle = [](MeshBuilder& m) {
        // Two legs leaning together. A tilt of 14 degrees shifts each end of a leg 1.4 long by
        // about 0.17, so legs set 0.19 from the middle almost meet at the top and stand about 0.36
        // out at the foot.
        for (float side : {-1.f, 1.f})
            m.Box({0.24f, 1.4f, 0.14f}, 0.04f).Rotate(side * 14, 0, 0).Move(0, 0, side * -0.19f).Paint(Steel);
    };
    const auto board = [](MeshBuilder& m) { StripedBoard(m, {Width, 0.42f, 0.12f}, Chalk, Blue); };
    // Left unpainted, since the renderer's tint gives each lamp its colour and one builder serves
    // both.
    const auto lamp = [](MeshBuilder& m) { m.Capsule(0.19f, 0.5f, 8).Glow(0.8f).Gloss(1); };
    for (const auto& [x, color] : {std::pair{-PostX, Danger}, {PostX, palette::Ad}})
        AddPiece(barricade, Goes::Early, "PoliceLamp", lamp, {x, 1.55f, 0}).GetComponent<MeshRenderer>()->tint = color;
    AddPiece(barricade, Goes::Early, "PoliceBoard", board, {0, 0.5f, -0.38f});
    AddPiece(barricade, Goes::Last, "PoliceBoard", board, {0, 1.1f, -0.24f});
    for (float x : {-PostX, PostX}) AddPiece(barricade, Goes::Last, "PoliceTrestle", trestle, {x, 0.7f, 0});
}

void BuildArmy(Barricade& barricade) {
    static constexpr Vec3 Bag{Width / 4, 0.44f, 0.8f};
    static constexpr Color Khaki = Color::Hex(0xCDB77E), Olive = Color::Hex(0x7F9150);
    const auto sandbag = [](MeshBuilder& m) {
        // Each bag is 0.03 larger than its step in the stack, so neighbours overlap and leave no
        // gaps. White shading lets the tint set the colour.
        m.Box(Bag + 0.03f, 0.18f, 2).Gradient(Color::White.Shaded(0.8f), Color::White).Gloss(0);
    };
    // Runs from the top down, so the upper bags fly before those that carry them. The rows hold 2,
    // 3 and 4 bags; the upper five go early and the bottom four last.
    for (int row = 2; row >= 0; --row) {
        const int count = row == 1 ? 3 : 4 - row;
        for (int i = 0; i < count; ++i) {
            // Centres each row, so a row is shifted by half a bag against the one below. Four bags
            // stand at -1.275, -0.425, 0.425 and 1.275.
            const Vec3 place{(float(i) - float(count - 1) / 2) * Bag.x, (float(row) + 0.5f) * Bag.y, 0};
            GameObject& bag = AddPiece(barricade, row > 0 ? Goes::Early : Goes::Last, "Sandbag", sandbag, place);
            bag.SetLocalEuler({0, i % 2 ? 6 : -5, 0}).GetComponent<MeshRenderer>()->tint = (row + i) % 2 ? Olive : Khaki;
        }
    }
}

}  // namespace

Barricade& AddBarricade(GameObject& parent, BarricadeType type, Vec3 localPosition) {
    // Stays inactive while it is built and is returned that way, so the caller has to activate it.
    GameObject& root = parent.CreateChild("Barricade", localPosition).SetActive(false);
    AddBody(root, "Barricade");
    AddTrigger(root, {Width, 2.4f, 0.8f}, {}, "Barricade");
    AddShadow(root, {Width + 0.7f, 1.6f}, 0.7f);
    root.Add<Obstacle>();

    Barricade& barricade = root.Add<Barricade>();
    barricade.barricadeType = type;
    barricade.healthText = kit::WorldLabel(root, "", {0, 0.85f, -0.75f}, 1.2f, 2.6f);
    switch (type) {
        case BarricadeType::Normal: BuildWooden(barricade); break;
        case BarricadeType::Police: BuildPolice(barricade); break;
        case BarricadeType::Army: BuildArmy(barricade); break;
    }
    return barricade;
}

}  // namespace content
