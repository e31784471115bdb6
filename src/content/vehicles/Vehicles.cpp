/*
 * Builds two vehicles, an open truck and a car that comes apart, from meshes modelled in code.
 * Both get their moving nodes from AddRunningGear, nested as Side, Lean and Body, and then hang
 * their own parts on the body it returns. The truck is one mesh with people standing on it. The
 * car is a wreck mesh under loose panels and windows, which are registered with its hit animation.
 * The same lists of places serve the human groups and the public seat counts, so that these agree.
 */
#include "content/vehicles/Vehicles.h"

#include "content/effects/Effects.h"
#include "content/humans/Humans.h"
#include "content/ui/Kit.h"
#include "game/humans/HumanGroup.h"
#include "game/humans/SideMoverController.h"
#include "game/vehicles/HumanDestructibleTruck.h"
#include "game/vehicles/HumanDestructibleTruckHealthBar.h"
#include "game/vehicles/HumanDestructibleTruckHitAnimation.h"
#include "game/vehicles/HumanTruck.h"
#include "game/vehicles/HumanTruckTire.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/GroundShadow.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/widgets/Billboard.h"
#include "ui/widgets/ProgressBar.h"

namespace content {
namespace {

constexpr Color Rubber = Color::Hex(0x34324A), Chrome = Color::Hex(0xD3DAE8), Cream = Color::Hex(0xFFF7E8);
constexpr Color TruckPaint = Color::Hex(0xFF9430), Planks = Color::Hex(0xD9A566), Pane = Color::Hex(0x8FD6FF);
constexpr Color CarPaint = Color::Hex(0x22C7B8), Upholstery = Color::Hex(0xE8735A);

// Both are modelled about the middle of their wheels, heading along +z.
constexpr float BodyWidth = 2.9f;
constexpr float BodyLength = 6.2f;
// The rear end, at z = -3.1. As the model is centred, -Tail is the front end.
constexpr float Tail = -BodyLength / 2;
constexpr float WheelRadius = 0.56f;
constexpr float TruckBed = 1.05f;
constexpr float CarFloor = 0.7f;
constexpr float CarSill = 1.35f;
constexpr float CarRoof = 2.85f;
/// The car's cabin runs from the tail to here.
constexpr float Windscreen = 1.8f;
// From -3.1 to 1.8, so 4.9 long with its middle at z = -0.65.
constexpr float CabinLength = Windscreen - Tail;
constexpr float CabinMiddle = (Windscreen + Tail) / 2;

// The cylinders are turned by 90 degrees so that they roll about x. The hub is 0.04 wider than the
// tyre, so it stands out by 0.02 on either side.
void WheelMesh(MeshBuilder& mesh) {
    mesh.Cylinder(WheelRadius, 0.5f, 14, 0.14f).Rotate(0, 0, 90).Paint(Rubber);
    mesh.Cylinder(WheelRadius * 0.5f, 0.54f, 10).Rotate(0, 0, 90).Paint(Chrome).Gloss(0.9f);
}

// The underside that both vehicles share. The rear bumper is left out, because the truck bakes it
// into its mesh while the car carries it as a panel that can fly off.
void Chassis(MeshBuilder& mesh) {
    mesh.Box({BodyWidth - 0.4f, 0.3f, BodyLength - 0.2f}, 0.08f).Move(0, 0.55f, 0).Paint(Rubber);
    mesh.Box({BodyWidth + 0.1f, 0.28f, 0.36f}, 0.1f).Move(0, 0.58f, -Tail).Paint(Chrome).Gloss(0.9f);
    mesh.Sphere(0.2f, 8).Move(0.95f, 1.05f, -Tail - 0.1f).MirrorX().Paint(Cream).Glow();
    // The exhaust pipe, on one side only. BuildCar puts its smoke just behind this end, so the two
    // positions must be changed together.
    mesh.Cylinder({-0.9f, 0.34f, Tail + 0.4f}, {-0.9f, 0.34f, Tail - 0.25f}, 0.1f, 0.12f).Paint(Chrome);
}

/// The back of either vehicle, about its own middle.
void Tailgate(MeshBuilder& mesh, Color paint, float height) {
    mesh.Box({BodyWidth, height, 0.2f}, 0.07f).Paint(paint).Gloss(0.7f);
    mesh.Box({0.42f, 0.24f, 0.1f}, 0.04f).Move(1.05f, 0, -0.1f).MirrorX().Paint(palette::Warning).Glow(0.7f);
    mesh.Box({0.8f, 0.26f, 0.06f}).Move(0, 0, -0.1f).Paint(Cream);
}

void RearBumper(MeshBuilder& mesh) { mesh.Box({BodyWidth + 0.1f, 0.28f, 0.36f}, 0.1f).Paint(Chrome).Gloss(0.9f); }

void TruckMesh(MeshBuilder& mesh) {
    constexpr float BedLength = 4.1f;
    constexpr float BedMiddle = Tail + BedLength / 2;
    // The cab's middle, 0.65 ahead of the bed's end: -3.1 + 4.1 + 0.65 = 1.65. As the cab is 1.3
    // long, its back meets the bed.
    constexpr float Cab = Tail + BedLength + 0.65f;
    constexpr int PlankCount = 5;
    Chassis(mesh);
    mesh.Group([&] { RearBumper(mesh); }).Move(0, 0.58f, Tail);
    mesh.Group([&] { Tailgate(mesh, TruckPaint, 0.7f); }).Move(0, TruckBed, Tail + 0.05f);
    mesh.Box({0.2f, 0.8f, BedLength}, 0.07f)
        .Move(BodyWidth / 2 - 0.05f, TruckBed + 0.05f, BedMiddle)
        .MirrorX()
        .Paint(TruckPaint)
        .Gloss(0.7f);
    // Five planks of 2.7 / 5 = 0.54 fill the bed, with centres from -1.08 to 1.08. The integer
    // division makes the third plank the middle one, so an even count would lie off centre.
    for (int i = 0; i < PlankCount; ++i) {
        const float plankWidth = (BodyWidth - 0.2f) / PlankCount;
        mesh.Box({plankWidth, 0.2f, BedLength})
            .Move(float(i - PlankCount / 2) * plankWidth, TruckBed - 0.1f, BedMiddle)
            .Paint(Planks.Shaded(i % 2 ? 0.88f : 1));
    }
    // The nose fills what the bed leaves of the length: 2.1 long about z = 2.05, so from 1 to 3.1.
    mesh.Box({BodyWidth, 0.95f, BodyLength - BedLength}, 0.25f, 2)
        .Move(0, 1.12f, Tail + (BodyLength + BedLength) / 2)
        .Paint(TruckPaint)
        .Gloss(0.7f);
    mesh.Box({BodyWidth - 0.3f, 1.2f, 1.3f}, 0.22f, 2).Move(0, 2, Cab).Paint(TruckPaint).Gloss(0.7f);
    // Two blocks of glass run through the cab. This one is 0.06 longer than the cab and shows in
    // front and behind; the next is 0.06 wider and shows at the sides.
    mesh.Box({BodyWidth - 0.9f, 0.6f, 1.36f}, 0.08f).Move(0, 2.05f, Cab).Paint(Pane).Gloss(1);
    mesh.Box({BodyWidth - 0.24f, 0.6f, 0.75f}, 0.08f).Move(0, 2.05f, Cab).Paint(Pane).Gloss(1);
    mesh.Box({BodyWidth - 0.6f, 0.14f, 1.05f}, 0.06f).Move(0, 2.62f, Cab).Paint(Cream);
    mesh.Dome(0.18f, 8).Move(0.6f, 2.68f, Cab).MirrorX().Paint(palette::Money).Glow(0.6f);
}

/// What is left of the car when all else has come off.
void CarWreckMesh(MeshBuilder& mesh) {
    Chassis(mesh);
    mesh.Box({BodyWidth - 0.2f, 0.16f, BodyLength - 0.2f}, 0.05f).Move(0, CarFloor - 0.04f, 0).Paint(CarPaint.Shaded(0.55f));
    mesh.Box({BodyWidth - 0.3f, 0.6f, 1.2f}, 0.1f).Move(0, 1, Windscreen + 0.55f).Paint(Rubber);
    mesh.Cylinder(0.2f, 0.2f, 8).Move(0.45f, 1.32f, Windscreen + 0.6f).MirrorX().Paint(Chrome);
    mesh.Torus(0.24f, 0.045f, 10, 4).Rotate(-60, 0, 0).Move(-0.62f, 1.55f, Windscreen - 0.35f).Paint(Rubber);
}

// Three rows of two from the front backwards, the negative x first. The first seat is thus the one
// behind the steering wheel in CarWreckMesh, and the order matters to whoever fills the seats.
// SeatsMesh draws the cushions at the same points.
std::vector<Vec3> CarSeats() {
    std::vector<Vec3> seats;
    for (float z : {0.75f, -0.7f, -2.15f}) {
        for (float x : {-0.62f, 0.62f}) seats.push_back({x, CarFloor + 0.15f, z});
    }
    return seats;
}

void SeatsMesh(MeshBuilder& mesh) {
    for (Vec3 seat : CarSeats()) {
        mesh.Box({1, 0.22f, 0.85f}, 0.08f).Move(seat).Paint(Upholstery);
        mesh.Box({1, 0.65f, 0.2f}, 0.08f).Move(seat + Vec3(0, 0.3f, -0.45f)).Paint(Upholstery);
    }
}

void CabinFrameMesh(MeshBuilder& mesh) {
    constexpr float Bar = 0.1f;
    constexpr float Side = BodyWidth / 2 - Bar;
    const auto bar = [&](Vec3 from, Vec3 to) { return mesh.Capsule(from, to, Bar, Bar, 6).Paint(Cream).Gloss(0.7f); };
    for (float z : {Tail + Bar, CabinMiddle, Windscreen}) {
        bar({Side, CarSill, z}, {Side, CarRoof, z}).MirrorX();
        // The middle pair of posts gets no crossbar, which leaves the roof glass open from end to
        // end.
        if (z != CabinMiddle) bar({-Side, CarRoof, z}, {Side, CarRoof, z});
    }
    bar({Side, CarRoof, Tail + Bar}, {Side, CarRoof, Windscreen}).MirrorX();
}

// Half the cabin long, so that two of them close one side.
void DoorMesh(MeshBuilder& mesh) {
    mesh.Box({0.2f, CarSill - 0.6f, CabinLength / 2}, 0.07f).Paint(CarPaint).Gloss(0.8f);
    mesh.Box({0.24f, 0.12f, CabinLength / 2}).Move(0, 0.15f, 0).Paint(Cream);
}

void BonnetMesh(MeshBuilder& mesh) { mesh.Box({BodyWidth, 0.9f, -Tail - Windscreen}, 0.25f, 2).Paint(CarPaint).Gloss(0.8f); }

/// Wires up the driving, and returns the bouncing body. The vehicle's tail is at the root.
GameObject& AddRunningGear(GameObject& root, HumanVehicle& vehicle) {
    // Shifts the model forward by 3.1, which brings its tail to the root's z = 0.
    GameObject& side = root.CreateChild("Side", {0, 0, -Tail});
    GameObject& lean = side.CreateChild("Lean");
    GameObject& body = lean.CreateChild("Body");
    // Hangs from the lean and not from the body, so that it stays clear of whatever moves the
    // vibration root.
    AddShadow(lean, {BodyWidth + 1.3f, BodyLength + 1.3f}, 0.8f);

    auto& sideMover = root.Add<SideMoverController>();
    sideMover.rotationSensitivity = 4;
    sideMover.sideSpeedMinMax = {0.9f, 1.5f};
    sideMover.sideDelayMinMax = {0.1f, 0.4f};
    sideMover.sideMovementMinMax = {0.6f, 0.9f};
    sideMover.sideMovementRoot = side;
    sideMover.rotateRoot = lean;

    vehicle.sideMoverController = sideMover;
    vehicle.backPart = lean.CreateChild("Tail", {0, 0, Tail});
    vehicle.vibrationRoot = body;
    // The axles are at z = -2.05 and 2.05. Each wheel's centre is one radius up, so that it
    // touches the ground at y = 0.
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        GameObject& wheel =
            body.CreateChild("Wheel", {corner.x * (BodyWidth / 2 - 0.02f), WheelRadius, corner.y * (-Tail - 1.05f)});
        AddMesh(wheel, CachedMesh("Vehicle/Wheel", WheelMesh));
        vehicle.tires.push_back(wheel.Add<HumanTruckTire>());
    }
    return body;
}

// Adds a loose panel to the shell and registers it as a flying part. `name` also names the cached
// mesh, so panels with the same name, such as the four doors, must share one model. The sideways
// speed leans to the panel's own side: a door at x = 1.37 gets 1.425 to 5.425, and its twin the
// opposite.
void AddPanel(HumanDestructibleTruckHitAnimation& damage, const std::string& name, const std::function<void(MeshBuilder&)>& model,
              Vec3 position) {
    GameObject& panel = damage.hitMoveRoot->CreateChild(name, position);
    // Only the size comes from the mesh's bounds, not the centre, so each panel must be modelled
    // about its own middle.
    panel.Add<BoxCollider>().size = AddMesh(panel, CachedMesh("Car/" + name, model)).mesh->LocalBounds().Size();
    auto& part = panel.Add<HumanDestructibleTruckFlyPart>();
    part.rb = panel.Add<Rigidbody>();
    // High and ahead, so that the pieces are still in view as they tumble.
    part.flySpeedXMinMax = Vec2(-2, 2) + position.x * 2.5f;
    part.flySpeedYMinMax = {5, 8};
    part.flySpeedZMinMax = {5, 9};
    damage.flyParts.push_back(part);
}

// Every window is the same unit cube, scaled to `size`, so that one mesh and one material serve
// them all.
void AddWindow(HumanDestructibleTruckHitAnimation& damage, GameObject& cabin, Vec3 position, Vec3 size) {
    GameObject& pane = cabin.CreateChild("Window", position).SetLocalScale(size);
    AddMesh(pane, CachedMesh("Car/Pane", [](MeshBuilder& mesh) { mesh.Box(vec::One); }),
            Assets::Cached<Material>("Car/Glass", [] { return Material::Glass(Pane.WithAlpha(0.22f)); }));
    auto& window = pane.Add<HumanDestructibleTruckWindow>();
    // The burst is a child of the cabin and not of the pane, whose uneven scale would otherwise
    // distort it.
    window.glassShatterParticle = AddGlassBurst(cabin, 1.4f);
    window.glassShatterParticle->Owner().SetLocalPosition(position);
    damage.windows.push_back(window);
}

void AddBodywork(HumanDestructibleTruck& car, GameObject& shell) {
    auto& damage = car.Owner().Add<HumanDestructibleTruckHitAnimation>();
    car.hitAnimation = damage;
    // Must be set before the first AddPanel, which looks here for the panels' parent.
    damage.hitMoveRoot = shell;
    damage.hitMoveDurationMinMax = {0.06f, 0.1f};
    damage.hitAngleMinMax = {2.5f, 4.5f};
    damage.hitDelayMinMax = {0.02f, 0.08f};

    // The middle between the sill and 0.6, at 0.975. Panels 0.75 high thus reach from 0.6 up to
    // the sill at 1.35.
    constexpr float PanelHeight = (CarSill + 0.6f) / 2;
    AddPanel(damage, "Tailgate", [](MeshBuilder& mesh) { Tailgate(mesh, CarPaint, CarSill - 0.6f); },
             {0, PanelHeight, Tail + 0.05f});
    AddPanel(damage, "Bumper", RearBumper, {0, 0.52f, Tail - 0.05f});
    AddPanel(damage, "Bonnet", BonnetMesh, {0, 1.08f, (Windscreen - Tail) / 2});
    // Doors 2.45 long at z = -1.875 and 0.575 cover each side from the tail to the windscreen
    // without a gap.
    for (float x : {-1.f, 1.f}) {
        for (float z : {-1.f, 1.f})
            AddPanel(damage, "Door", DoorMesh, {x * (BodyWidth / 2 - 0.08f), PanelHeight, CabinMiddle + z * CabinLength / 4});
    }

    GameObject& cabin = shell.CreateChild("Cabin");
    // The frame and the windows hang from this node, while the panels are direct children of the
    // shell, so what is done to the cabin leaves the panels alone.
    car.explodePart = cabin;
    AddMesh(cabin, CachedMesh("Car/Cabin", CabinFrameMesh));
    constexpr float Thin = 0.04f, Inner = BodyWidth - 0.2f, Height = CarRoof - CarSill, Middle = (CarRoof + CarSill) / 2;
    AddWindow(damage, cabin, {0, Middle, Tail + 0.1f}, {Inner, Height, Thin});
    AddWindow(damage, cabin, {0, CarRoof, CabinMiddle}, {Inner, Thin, CabinLength});
    for (float x : {-1.f, 1.f}) AddWindow(damage, cabin, {x * Inner / 2, Middle, CabinMiddle}, {Thin, Height, CabinLength});
    AddWindow(damage, cabin, {0, Middle, Windscreen}, {Inner, Height, Thin});
}

HumanDestructibleTruckHealthBar& AddCarHealthBar(GameObject& parent) {
    GameObject& root = parent.CreateChild("HealthBar", {0, CarRoof + 1, 0});
    Canvas::AddWorld(root, {320, 90});
    root.Add<Billboard>();
    auto& bar = root.Add<HumanDestructibleTruckHealthBar>();
    bar.cg = root.Add<CanvasGroup>();
    bar.healthBar = kit::Meter(root, kit::Fill(), palette::Warning);
    // Added after the meter, so that the text is drawn over it.
    bar.healthText = kit::Label(root, "", kit::Fill(Insets::All(4)), 76);
    return bar;
}

// Four rows of three from the tail forwards, at the height of the bed. The front row is at z =
// 0.4, still behind the cab, which begins at 1.
std::vector<Vec3> TruckPlaces() {
    std::vector<Vec3> places;
    for (float z : {0.6f, 1.6f, 2.6f, 3.5f}) {
        for (float x : {-0.88f, 0.f, 0.88f}) places.push_back({x, TruckBed, Tail + z});
    }
    return places;
}

void BuildTruck(GameObject& root) {
    auto& truck = root.Add<HumanTruck>();
    GameObject& body = AddRunningGear(root, truck);
    AddMesh(body, CachedMesh("Truck", TruckMesh));
    // The places are in the model's coordinates, so they go with the body, whose origin is the
    // model's.
    truck.humanGroup = AddHumanGroup(root, HumanGroupAttributeType::HumanTruck, body, TruckPlaces(), 0);
    truck.humanGroup->humanTruck = truck;
}

void BuildCar(GameObject& root) {
    auto& car = root.SetTag("DestructibleTruck").Add<HumanDestructibleTruck>();
    root.Add<Rigidbody>();
    GameObject& body = AddRunningGear(root, car);
    // The shell lies between the body and all that a hit shakes: wreck, seats, panels and cabin.
    // The wheels stay outside it, directly on the body.
    GameObject& shell = body.CreateChild("Shell");
    AddMesh(shell, CachedMesh("Car/Wreck", [](MeshBuilder& mesh) {
                CarWreckMesh(mesh);
                SeatsMesh(mesh);
            }));
    AddBodywork(car, shell);

    // A sibling of the body, so it follows the lean but not the vibration. As a trigger it reports
    // contacts without pushing anything away. The box stands on the ground and reaches up to the
    // roof.
    auto& collider = body.Parent()->CreateChild("Collider").SetLayer("DestructibleTruck").Add<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {BodyWidth, CarRoof, BodyLength};
    collider.center = {0, CarRoof / 2, 0};
    car.coll = collider;
    // On the side node, so that the bar follows the car's swerves but does not tilt with the lean.
    // AddRunningGear must have run first, as it sets the side mover.
    car.healthBar = AddCarHealthBar(*car.sideMoverController->sideMovementRoot);

    ParticleSystem& exhaust = AddSmoke(body, Chrome, 0.5f);
    exhaust.Owner().SetLocalPosition({-0.9f, 0.34f, Tail - 0.3f});
    exhaust.playOnEnable = true;
    car.smokeParticles = {exhaust};

    // Seated on the shell and not on the body, so that the passengers move with their seats when a
    // hit shakes it.
    car.humanGroup = AddHumanGroup(root, HumanGroupAttributeType::DestructibleTruck, shell, CarSeats(), 0);
    car.humanGroup->destructibleTruck = car;
    car.humanGroup->exclamationSprite->Owner().Translate(vec::Up * 1.4f);
}

}  // namespace

// Counted from the list itself, 4 x 3 = 12, so a new row needs no second change.
size_t TruckSeatCount() { return TruckPlaces().size(); }

size_t CarSeatCount() { return CarSeats().size(); }

Template<> TruckTemplate() { return {"HumanTruck", BuildTruck}; }

// The template bears the same name as the tag and the layer set in BuildCar, though what it builds
// is the car and not the truck.
Template<> DestructibleCarTemplate() { return {"DestructibleTruck", BuildCar}; }

}  // namespace content
