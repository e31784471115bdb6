/*
 * Builds a tanker truck twice over: as one whole model, and as four slices that together have the
 * same shape. Both are modelled in the truck's own coordinates, so the slices line up with the
 * whole without offsets. The controller receives the whole, the slices, the hinges, the tires and
 * the burst through its fields. The cuts are the shared key: slice i runs from cut i to cut i + 1,
 * the first slice being the cab and the rest the tank.
 */
#include "content/parts/Tanker.h"

#include "content/effects/Effects.h"
#include "content/parts/PartKit.h"
#include "game/ufo/TruckPortalController.h"

namespace content::parts {
namespace {

/// From the nose, on the right, to the tail. The inner three are where it tears, one in each lane.
constexpr float Cuts[] = {4.9f, 2.4f, -0.2f, -2.8f, -4.9f};
// Five cuts bound four slices. Slice 0 spans 4.9 to 2.4, and the last ends at -4.9.
constexpr int SliceCount = std::size(Cuts) - 1;
constexpr float TankRadius = 1.1f;
constexpr float TankY = 2;
constexpr float TireRadius = 0.58f;

void BuildCab(MeshBuilder& m) {
    constexpr Color Glass = Color::Hex(0x9FE3FF);
    m.Box({2.2f, 1.2f, 2.2f}, 0.22f, 2).Move(3.8f, 1.3f, 0).Paint(Danger).Gloss(0.7f);
    m.Box({1.7f, 1.3f, 2.1f}, 0.25f, 2).Move(3.55f, 2.25f, 0).Paint(Danger).Gloss(0.7f);
    m.Box({1.05f, 0.7f, 2.16f}, 0.08f).Move(3.62f, 2.3f, 0).Paint(Glass).Gloss(1);
    m.Box({0.2f, 0.7f, 1.6f}, 0.06f).Move(4.33f, 2.3f, 0).Paint(Glass).Gloss(1);
    m.Box({0.35f, 0.35f, 2.3f}, 0.1f).Move(4.8f, 0.75f, 0).Paint(Steel);
    m.Cylinder({2.55f, 0.9f, -0.8f}, {2.55f, 3.3f, -0.8f}, 0.11f, 0.11f).Paint(Steel).Gloss(0.9f);
}

void BuildTankSlice(MeshBuilder& m, int slice) {
    const float right = Cuts[slice], left = Cuts[slice + 1], middle = (left + right) / 2;
    // The tank is shortened at its two outer ends to leave room for a dome. The domes are 1.1 *
    // 0.4 = 0.44 deep, so the front one reaches from 1.9 to 2.34, just short of the cab's cut at
    // 2.4. The other ends stay flat on their cuts.
    const float endRight = slice == 1 ? right - 0.5f : right, endLeft = slice == SliceCount - 1 ? left + 0.45f : left;
    m.Cylinder({endLeft, TankY, 0}, {endRight, TankY, 0}, TankRadius, TankRadius, 16)
        .Paint([](const Vertex& v) { return std::abs(v.normal.x) > 0.9f ? palette::Ink : Color::Hex(0xEEF1FA); })
        .Gloss(0.9f);
    if (endRight != right)
        m.Dome(TankRadius, 16).Scale(1, 0.4f, 1).Aim(vec::Right).Move(endRight, TankY, 0).Paint(Steel).Gloss(0.9f);
    if (endLeft != left) m.Dome(TankRadius, 16).Scale(1, 0.4f, 1).Aim(vec::Left).Move(endLeft, TankY, 0).Paint(Steel).Gloss(0.9f);
    m.Cylinder({middle - 0.4f, TankY, 0}, {middle + 0.4f, TankY, 0}, TankRadius + 0.03f, TankRadius + 0.03f, 16)
        .Paint(Danger)
        .Gloss(0.7f);
    m.Cylinder(0.34f, 0.25f, 10, 0.05f).Move(middle, TankY + TankRadius + 0.05f, 0).Paint(Iron);
    m.Extrude(outline::Star(2, 0.42f, 0.42f), 0.08f).Move(middle, TankY, -TankRadius - 0.06f).Paint(palette::Money);
}

void BuildSlice(MeshBuilder& m, int slice) {
    m.Box({Cuts[slice] - Cuts[slice + 1], 0.4f, 1.7f}).Move((Cuts[slice] + Cuts[slice + 1]) / 2, 0.8f, 0).Paint(Iron);
    slice == 0 ? BuildCab(m) : BuildTankSlice(m, slice);
}

void BuildTire(MeshBuilder& m) {
    m.Cylinder(TireRadius, 0.45f, 14, 0.12f).Paint(palette::Ink.Shaded(1.3f));
    m.Cylinder(0.28f, 0.5f, 10, 0.04f).Paint(Steel).Gloss(0.8f);
    // The cylinders are modelled upright, so the finished wheel is tipped over to put its axle
    // along z.
    m.All().Rotate(90, 0, 0);
}

}  // namespace

TruckPortalController& AddTanker(GameObject& root) {
    TruckPortalController& truck = root.Add<TruckPortalController>();
    GameObject& whole = AddModel(root, "Tanker", [](MeshBuilder& m) {
        for (int slice = 0; slice < SliceCount; ++slice) BuildSlice(m, slice);
    });
    // The shadow hangs on the whole model, so it goes when that model is switched off.
    AddShadow(whole, {RoadWidth + 1, 3.6f}, 0.8f);
    truck.mainTruckParts = {whole};

    for (int slice = 0; slice < SliceCount; ++slice)
        truck.parts.push_back(
            AddModel(root, fmt::format("TankerSlice{}", slice), [slice](MeshBuilder& m) { BuildSlice(m, slice); }));
    // Copied after the loop, when the list holds all four slices.
    truck.destroyParts = truck.parts;
    // One pair of hinges for each inner cut, three in all, at the outer ends of the truck.
    for (int lane = 1; lane < SliceCount; ++lane) {
        truck.rightPivots.push_back(root.CreateChild("RightHinge", {Cuts[0], 0, 0}));
        truck.leftPivots.push_back(root.CreateChild("LeftHinge", {Cuts[SliceCount], 0, 0}));
    }
    // One axle for each slice, listed in slice order.
    for (float x : {3.7f, 1.1f, -2.3f, -3.7f}) {
        truck.topTires.push_back(AddModel(root, "TankerTire", BuildTire, {x, TireRadius, -1}));
        truck.bottomTires.push_back(AddModel(root, "TankerTire", BuildTire, {x, TireRadius, 1}));
    }

    truck.hitParticle = AddImpact(root.CreateChild("Burst", {0, TankY, -TankRadius}), palette::Money, 2.5f);
    AddSlimeSplash(truck.hitParticle->Owner(), Color::Hex(0x8FE9FF));
    return truck;
}

}  // namespace content::parts
