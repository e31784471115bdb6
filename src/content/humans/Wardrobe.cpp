/*
 * Draws the clothes, hair and headgear of the humans and lists who wears what. Each outfit is a
 * function that adds painted parts to a FigureKit, and a HumanLook ties it to a name, a type and a
 * physique. Headgear that can come off is a separate function in the look, which also makes its
 * wearer a shooter. The two lists at the end are built once and then stay in place, since
 * templates made elsewhere refer to their entries.
 */
#include "content/humans/Wardrobe.h"

#include "content/humans/FigureKit.h"

namespace content {
namespace {

using headwear::Brim;
using headwear::Shell;

constexpr Color Fair = Color::Hex(0xFFD2AE), Tan = Color::Hex(0xEDB183), Brown = Color::Hex(0xB9784C),
                Dark = Color::Hex(0x8A5638);
constexpr Color Blond = Color::Hex(0xFFD04D), Ginger = Color::Hex(0xF0712C), Chestnut = Color::Hex(0x7A4326),
                Raven = Color::Hex(0x35304A);
constexpr Color Snow = Color::Hex(0xF7F8FC), Red = Color::Hex(0xF2474F), Orange = Color::Hex(0xFF9430),
                Yellow = Color::Hex(0xFFD23C);
constexpr Color Teal = Color::Hex(0x22C7B8), Sky = Color::Hex(0x3FA4F5), Denim = Color::Hex(0x3D62B8),
                Navy = Color::Hex(0x27397F);
constexpr Color Pink = Color::Hex(0xFF7CC0), Olive = Color::Hex(0x6F9440), Moss = Color::Hex(0x4B6A30),
                Khaki = Color::Hex(0xD9B677);
constexpr Color Leather = Color::Hex(0x8B5530), Steel = Color::Hex(0xAEB9CC), Slate = Color::Hex(0x525B75),
                Gold = Color::Hex(0xFFC629);

constexpr Physique Average{};
constexpr Physique Slim{.chest = 0.205f, .belly = 0.2f, .arm = 0.066f, .leg = 0.078f};
constexpr Physique Sturdy{.chest = 0.28f, .belly = 0.25f, .arm = 0.085f, .leg = 0.1f, .scale = 1.08f};
// The belly is wider than the chest, so it sets the collider's width in BuildHuman: 2 * (0.47 +
// 0.22) * 1.15, about 1.59.
constexpr Physique Round{.chest = 0.37f, .belly = 0.47f, .arm = 0.1f, .leg = 0.125f, .scale = 1.15f};

// For bosses broad in the chest; the caller picks the scale, so one build serves several sizes.
constexpr Physique Brawny(float scale) { return {.chest = 0.39f, .belly = 0.3f, .arm = 0.125f, .leg = 0.12f, .scale = scale}; }
// Widest at the belly. The largest in use, at scale 2, stands 2 * 1.77 = 3.54 tall.
constexpr Physique Huge(float scale) { return {.chest = 0.42f, .belly = 0.5f, .arm = 0.125f, .leg = 0.145f, .scale = scale}; }

// Shapes passed here are measured from the head's centre, while parts tied to the Spine bone use
// the figure's own space with the feet near 0.
MeshPart OnHead(MeshPart part) { return FigureKit::OnHead(part); }

// Returns the part unpainted, so the caller must add the colour.
MeshPart Ball(FigureKit& kit, float radius, Vec3 onHead) { return OnHead(kit.mesh.Sphere(radius, 7).Move(onHead)); }

// The inner corners lie at 0.48 of the radius. The star is made at the origin, so each caller has
// to move it into place, and one worn on the trunk needs its bone as well.
MeshPart Star(MeshBuilder& mesh, float radius) {
    return mesh.Extrude(outline::Star(5, radius, radius * 0.48f), 0.03f).Paint(Gold).Gloss(0.9f);
}

// The figure faces +z, so the negative z puts the tail behind the head. It tapers from 0.15 at the
// top to 0.06.
void Ponytail(FigureKit& kit, Color hair) {
    OnHead(kit.mesh.Capsule({0, 0.14f, -0.47f}, {0, -0.24f, -0.54f}, 0.15f, 0.06f, 6).Paint(hair));
}

// Townspeople

void Skater(FigureKit& kit) {
    // A limb painted in the skin's colour looks bare: shins of Fair below Denim make shorts.
    kit.Body({.skin = Fair, .top = Yellow, .bottom = Denim, .shoes = Snow, .shin = Fair});
    kit.Head(Fair, Expression::Gasp);
    OnHead(Shell(kit.mesh, 0.025f, 24).Paint(Red));
    OnHead(Brim(kit.mesh, {0.27f, 0.3f}, 0.34f, 24).Paint(Snow));
}

void Clerk(FigureKit& kit) {
    kit.Body({.skin = Tan, .top = Snow, .bottom = Slate, .shoes = Leather, .forearm = Snow});
    kit.Head(Tan, Expression::Gasp);
    kit.Hair(Chestnut);
    OnHead(kit.mesh.Ellipsoid({0.22f, 0.12f, 0.17f}, 7).Rotate(-20, 0, 12).Move(0.04f, 0.34f, 0.2f).Paint(Chestnut));
    kit.Plate({0.08f, 0.3f, 0.04f}, 1).Paint(Red);
}

void Jogger(FigureKit& kit) {
    kit.Body({.skin = Dark, .top = Orange, .bottom = Snow, .shoes = Red, .shin = Dark});
    kit.Head(Dark, Expression::Gasp);
    // Larger than the head but moved up and back, so the face stays free: its foremost point, 0.37
    // ahead of the centre, is about 0.53 from the middle of the hair, beyond the radius of 0.42.
    OnHead(kit.mesh.Sphere(0.42f, 10).Move(0, 0.19f, -0.12f).Paint(Raven));
}

void Student(FigureKit& kit) {
    kit.Body({.skin = Fair, .top = Teal, .bottom = Denim, .shoes = Snow});
    kit.Head(Fair, Expression::Gasp);
    kit.Hair(Ginger);
    Ponytail(kit, Ginger);
}

void Dancer(FigureKit& kit) {
    kit.Body({.skin = Fair, .top = Pink, .bottom = Pink, .shoes = Red, .thigh = Fair, .shin = Fair});
    kit.Skirt(Pink);
    kit.Head(Fair, Expression::Gasp);
    kit.Hair(Blond);
    // Only the bunch at +x is written out; MirrorX supplies the one at -x.
    OnHead(kit.mesh.Capsule({0.42f, 0.1f, -0.12f}, {0.5f, -0.2f, -0.14f}, 0.13f, 0.06f, 6).MirrorX().Paint(Blond));
}

void Shopper(FigureKit& kit) {
    kit.Body({.skin = Brown, .top = Red, .bottom = Yellow, .shoes = Snow, .thigh = Brown, .shin = Brown});
    kit.Skirt(Yellow);
    kit.Head(Brown, Expression::Gasp);
    kit.Hair(Raven);
    // The bun's centre is about 0.49 from the head's, less than the two radii together (0.37 +
    // 0.18), so it sinks in a little and leaves no gap.
    Ball(kit, 0.18f, {0, 0.47f, -0.14f}).Paint(Raven);
}

void Guard(FigureKit& kit, Color skin, Color armour) {
    kit.Body({.skin = skin, .top = Slate, .bottom = Slate, .shoes = Raven, .forearm = armour, .shin = armour});
    kit.Head(skin, Expression::Scowl);
    kit.ShoulderPads(armour, 0.2f);
    // One plate for each facing, so that the armour covers both the front and the back of the
    // trunk.
    for (float facing : {-1.f, 1.f}) kit.Plate({0.42f, 0.36f, 0.12f}, facing, {0, -0.03f}).Paint(armour).Gloss(0.7f);
    OnHead(Shell(kit.mesh, 0.05f, 26).Paint(armour).Gloss(0.8f));
    // Narrow in x and long in z, which makes a crest that runs from front to back.
    OnHead(kit.mesh.Ellipsoid({0.06f, 0.24f, 0.36f}, 7).Move(0, 0.4f, -0.12f).Paint(Red));
}

void Chef(FigureKit& kit) {
    kit.Body({.skin = Fair, .top = Snow, .bottom = Slate, .shoes = Raven});
    kit.Belt(Red, Red, 0.06f);
    kit.Head(Fair, Expression::Gasp);
    kit.Moustache(Raven);
    // The outline goes upwards in pairs of radius and height. The last radius is 0, which closes
    // the top, while the bottom stays open around the head.
    OnHead(kit.mesh.Lathe({{0.3f, 0.2f}, {0.28f, 0.42f}, {0.42f, 0.5f}, {0.38f, 0.66f}, {0, 0.72f}}, 10, 90)
               .Rotate(-16, 0, 0)
               .Paint(Snow));
}

void Tourist(FigureKit& kit) {
    kit.Body({.skin = Tan, .top = Sky, .bottom = Sky, .shoes = Pink, .thigh = Tan, .shin = Tan});
    // The same colour as the top, so that both read as one dress.
    kit.Skirt(Sky);
    kit.Head(Tan, Expression::Shades);
    Ponytail(kit, Chestnut);
    OnHead(Shell(kit.mesh, 0.03f, 12).Paint(Pink));
    OnHead(Brim(kit.mesh, {0.6f, 0.6f}, 0, 12).Paint(Yellow));
}

// Police and army

void Officer(FigureKit& kit, Color skin, Color hair, bool isMan) {
    // The cap isn't drawn here but by PoliceCap, as it is an object of its own that can come off.
    // The hair below must therefore look complete without it.
    kit.Body({.skin = skin, .top = Sky.Shaded(0.92f), .bottom = Navy, .shoes = Raven});
    kit.Belt(Raven, Gold);
    kit.Head(skin, Expression::Shades);
    kit.Hair(hair);
    if (!isMan) Ponytail(kit, hair);
}

// Builders of removable headgear get a bare MeshBuilder and don't call OnHead: they make a mesh
// apart from the figure, already measured from the head's centre, and know nothing of the wearer's
// physique.
void PoliceCap(MeshBuilder& mesh) {
    // This outline begins and ends at radius 0, so the cap is closed below too, unlike the chef's
    // hat.
    mesh.Lathe({{0, 0.17f}, {0.38f, 0.17f}, {0.38f, 0.28f}, {0.49f, 0.4f}, {0.42f, 0.47f}, {0, 0.5f}}, 10)
        .Rotate(-14, 0, 0)
        .Paint(Navy);
    Brim(mesh, {0.3f, 0.26f}, 0.26f, 8).Move(0, 0.12f, 0).Paint(Raven).Gloss(0.9f);
    Star(mesh, 0.1f).Move(0, 0.41f, 0.37f);
}

void Soldier(FigureKit& kit, Color skin, bool isMan) {
    kit.Body({.skin = skin, .top = Olive, .bottom = Moss, .shoes = Leather, .forearm = Olive});
    kit.Belt(Leather, Steel);
    kit.Plate({0.4f, 0.42f, 0.24f}, -1, {0, -0.04f}).Paint(Khaki);
    kit.Head(skin, Expression::Scowl);
    // Men have no hair under the helmet; only women get the hair and the ponytail.
    if (isMan) return;
    kit.Hair(Blond);
    Ponytail(kit, Blond);
}

void ArmyHelmet(MeshBuilder& mesh) {
    Shell(mesh, 0.07f, 22).Paint([](const Vertex& vertex) {
        // Camouflage worked out from each vertex's position, so every helmet gets the same
        // patches. At x = 0.12 and z = 0 the product is about 1 * 0.84, above 0.2, hence Moss; at
        // x = 0 it is 0, hence Olive. Negative products are Olive too, so Olive covers more than
        // half.
        const bool patch = std::sin(vertex.position.x * 13) * std::sin(vertex.position.z * 11 + 1) > 0.2f;
        return patch ? Moss : Olive;
    });
    Brim(mesh, {0.5f, 0.52f}, 0, 22).Paint(Moss);
}

// Bosses

void Wrestler(FigureKit& kit) {
    kit.Body({.skin = Tan, .top = Tan, .bottom = Red, .shoes = Gold, .forearm = Sky, .thigh = Tan, .shin = Red});
    kit.Belt(Raven, Gold, 0.15f);
    // The head takes the colour of the trunks and not of the skin, which makes it a mask.
    kit.Head(Red, Expression::Scowl);
    // The outline is drawn flat in x and y. The quarter turn about y lines it up with z, so the
    // crest runs along the head instead of across it.
    OnHead(kit.mesh
               .Extrude(
                   {{0.3f, 0.15f}, {0.36f, 0.5f}, {0.16f, 0.44f}, {0.08f, 0.68f}, {-0.1f, 0.48f}, {-0.3f, 0.6f}, {-0.34f, 0.1f}},
                   0.1f, 0.03f)
               .Rotate(0, 90, 0)
               .Paint(Gold));
}

void Sumo(FigureKit& kit) {
    kit.Body({.skin = Fair, .top = Fair, .bottom = Navy, .shoes = Fair, .thigh = Fair, .shin = Fair});
    kit.Belt(Navy, Snow, 0.14f);
    kit.Head(Fair, Expression::Scowl);
    kit.Hair(Raven);
    // The red ball is the band of the topknot. It reaches into the black one above: their centres
    // are about 0.13 apart and their radii add up to 0.21.
    Ball(kit, 0.07f, {0, 0.42f, -0.08f}).Paint(Red);
    Ball(kit, 0.14f, {0, 0.55f, -0.1f}).Paint(Raven);
}

void Viking(FigureKit& kit) {
    kit.Body({.skin = Fair, .top = Teal.Shaded(0.75f), .bottom = Leather, .shoes = Khaki, .upperArm = Fair, .forearm = Leather});
    kit.Belt(Leather, Steel, 0.12f);
    kit.ShoulderPads(Khaki, 0.22f);
    kit.Head(Fair, Expression::Scowl);
    kit.Beard(Ginger);
    OnHead(Shell(kit.mesh, 0.04f, 24).Paint(Steel).Gloss(0.9f));
    // The tube follows the four points and narrows from 0.11 to 0, which gives a horn its tip. The
    // other horn is its mirror image.
    OnHead(
        kit.mesh.Tube({{0.3f, 0.24f, -0.08f}, {0.52f, 0.28f, -0.08f}, {0.64f, 0.46f, -0.06f}, {0.6f, 0.7f, -0.02f}}, 0.11f, 0, 6)
            .MirrorX()
            .Paint(Snow));
}

void King(FigureKit& kit) {
    kit.Body({.skin = Tan, .top = Navy, .bottom = Snow, .shoes = Gold, .forearm = Navy, .hands = Snow});
    kit.Belt(Gold, Red, 0.11f);
    kit.ShoulderPads(Snow, 0.22f);
    kit.Cape(Red);
    kit.Head(Tan, Expression::Scowl);
    kit.Hair(Snow);
    kit.Beard(Snow);
    OnHead(kit.mesh
               .Group([&] {
                   // The group gathers the band and the points, so that the tilt, paint and gloss
                   // after it apply to the crown as a whole.
                   constexpr int Points = 6;
                   kit.mesh.Cylinder(0.29f, 0.16f, 12).Move(0, 0.37f, 0);
                   // Each point is first moved out to z = 0.21 and only then turned about y, which
                   // swings it around the band in steps of 60 degrees. Turned before the move, all
                   // six would end up in the same place. The float 360 keeps the division from
                   // being cut to whole numbers.
                   for (int i = 0; i < Points; ++i)
                       kit.mesh.Cone(0.11f, 0.26f, 5).Rotate(14, 0, 0).Move(0, 0.42f, 0.21f).Rotate(0, 360.f * i / Points, 0);
               })
               .Rotate(-12, 0, 0)
               .Paint(Gold)
               .Gloss(1));
}

void Sheriff(FigureKit& kit) {
    kit.Body({.skin = Tan, .top = Khaki, .bottom = Denim, .shoes = Leather, .forearm = Khaki});
    kit.Belt(Leather, Gold, 0.11f);
    // The depth follows the chest, 0.39 * 0.87, about 0.34 here, so the badge stays at the surface
    // if the physique changes. The Spine bone makes it move with the trunk.
    Star(kit.mesh, 0.11f).Move(-0.15f, 0.88f, kit.physique.chest * 0.87f).Bone(joint::Spine);
    kit.Head(Tan, Expression::Shades);
    kit.Hair(Steel);
    kit.Moustache(Snow);
}

void SheriffHat(MeshBuilder& mesh) {
    mesh.Lathe({{0.39f, 0.14f}, {0.33f, 0.52f}, {0.2f, 0.58f}, {0, 0.5f}}, 10, 90)
        .Rotate(-18, 0, 0)
        .Gradient(Leather.Shaded(0.7f), Leather);
    // The brim curls up at the sides by 0.4 * x * x: nothing at the middle, about 0.2 at its edge
    // of 0.7. This has to come before the tilt, while up is still the hat's own axis. Crown and
    // brim share the angle of -18, so they stay together.
    mesh.Lathe({{0, 0.12f}, {0.42f, 0.12f}, {0.7f, 0.15f}, {0.42f, 0.19f}, {0, 0.19f}}, 14)
        .Deform([](Vec3 position) { return position + vec::Up * (position.x * position.x * 0.4f); })
        .Rotate(-18, 0, 0)
        .Paint(Leather);
    Star(mesh, 0.1f).Rotate(-20, 0, 0).Move(0, 0.44f, 0.26f);
}

void Commando(FigureKit& kit) {
    kit.Body({.skin = Brown, .top = Moss, .bottom = Slate, .shoes = Raven, .upperArm = Brown, .hands = Raven});
    kit.Belt(Raven, Steel, 0.1f);
    kit.ShoulderPads(Slate, 0.22f);
    kit.Plate({0.5f, 0.3f, 0.12f}, 1).Paint(Slate);
    kit.Plate({0.55f, 0.5f, 0.28f}, -1).Paint(Olive);
    // An aerial from the back to a height of 2, above the head's top at 1.77. Its points are in
    // the figure's space, and it follows the trunk, not the head.
    kit.mesh.Cylinder({0.2f, 1.05f, -0.48f}, {0.28f, 2, -0.56f}, 0.025f, 0.015f, 5).Paint(Raven).Bone(joint::Spine);
    kit.Head(Brown, Expression::Scowl);
}

void Beret(MeshBuilder& mesh) {
    // Moved first and rotated second, so the beret swings about the head's centre and slides to
    // one side. The star below is rotated first, which tilts it on the spot.
    mesh.Ellipsoid({0.46f, 0.17f, 0.42f}, 10).Move(0.05f, 0.31f, -0.02f).Rotate(-12, 0, -13).Paint(Red);
    Star(mesh, 0.08f).Rotate(-25, 0, 0).Move(-0.06f, 0.42f, 0.31f);
}

// Astronauts

void SpaceHelmet(MeshBuilder& mesh, Color suit, Color trim) {
    // At 0.43 the shell clears the head's radius of 0.37, so a head fits inside.
    mesh.Sphere(HeadRadius + 0.06f, 14).Paint(suit).Gloss(0.6f);
    // The visor reaches z = 0.22 + 0.25 = 0.47, which is 0.04 beyond the shell, so it bulges out
    // instead of vanishing inside.
    mesh.Ellipsoid({0.34f, 0.26f, 0.25f}, 12).Move(0, 0.03f, 0.22f).Gradient(Raven, Denim).Gloss(1);
    mesh.Cylinder({0.4f, 0, 0}, {0.48f, 0, 0}, 0.13f, 0.1f, 8).MirrorX().Paint(trim);
    // Added after the mirrored ear pieces and not mirrored itself, so there is one aerial, on the
    // +x side, with a glowing ball on its tip.
    mesh.Cylinder({0.45f, 0.05f, 0}, {0.47f, 0.5f, 0}, 0.018f, 0.018f, 4).Paint(Steel);
    mesh.Sphere(0.055f, 5).Move(0.47f, 0.52f, 0).Paint(trim).Glow(0.8f);
}

/// An armed astronaut's helmet comes off, so there is a head inside it.
HumanLook Astronaut(std::string name, HumanType type, bool isMan, Physique physique, Color suit, Color trim,
                    bool isArmed = false) {
    // The outfit runs long after this function has returned, so it captures the colours and the
    // flag by value.
    HumanLook look{std::move(name), type, isMan, physique, [=](FigureKit& kit) {
                       kit.Body({.skin = suit, .top = suit, .bottom = suit, .shoes = trim, .hands = trim});
                       kit.Plate({0.22f, 0.15f, 0.08f}, 1).Paint(trim);
                       // The pack's width goes with the chest: about 0.42 for Average and 0.67 for
                       // Round.
                       kit.Plate({kit.physique.chest * 1.8f, 0.46f, 0.26f}, -1, {0, -0.04f}).Paint(suit.Shaded(0.85f));
                       // An unarmed astronaut's helmet is part of the figure's own mesh and has no
                       // head in it. The group lets OnHead place all its pieces at once.
                       if (isArmed)
                           kit.Head(Tan, Expression::Gasp);
                       else
                           OnHead(kit.mesh.Group([&] { SpaceHelmet(kit.mesh, suit, trim); }));
                   }};
    // Setting this makes BuildHuman treat the look as a shooter, so it must stay empty for the
    // others.
    if (isArmed) look.helmet = [=](MeshBuilder& mesh) { SpaceHelmet(mesh, suit, trim); };
    return look;
}

}  // namespace

// Several looks may share a type, as the six Normal ones do, so a type alone doesn't identify an
// entry. The last field, the headgear, is filled in only for those who shoot. Outfits that take
// more than the kit are wrapped in a lambda that fixes their colours.
const std::vector<HumanLook>& EarthLooks() {
    using enum HumanType;
    static const std::vector<HumanLook> looks{
        {"Skater", Normal, true, Average, Skater},
        {"Student", Normal, false, Slim, Student},
        {"Clerk", Normal, true, Average, Clerk},
        {"Dancer", Normal, false, Slim, Dancer},
        {"Jogger", Normal, true, Average, Jogger},
        {"Shopper", Normal, false, Slim, Shopper},
        {"Guardsman", Armored, true, Sturdy, [](FigureKit& kit) { Guard(kit, Tan, Steel); }},
        {"Guardswoman", Armored, false, Sturdy, [](FigureKit& kit) { Guard(kit, Brown, Snow); }},
        {"Chef", Fat, true, Round, Chef},
        {"Tourist", Fat, false, Round, Tourist},
        {"Policeman", Shooter1, true, Sturdy, [](FigureKit& kit) { Officer(kit, Fair, Chestnut, true); }, PoliceCap},
        {"Policewoman", Shooter1, false, Average, [](FigureKit& kit) { Officer(kit, Brown, Raven, false); }, PoliceCap},
        {"Rifleman", Shooter2, true, Sturdy, [](FigureKit& kit) { Soldier(kit, Tan, true); }, ArmyHelmet},
        {"Riflewoman", Shooter2, false, Average, [](FigureKit& kit) { Soldier(kit, Fair, false); }, ArmyHelmet},
        {"Wrestler", Boss1, true, Brawny(1.5f), Wrestler},
        {"Sumo", Boss2, true, Huge(1.65f), Sumo},
        {"Viking", Boss3, true, Brawny(1.8f), Viking},
        {"King", Boss4, true, Huge(1.95f), King},
        {"Sheriff", BossShooter1, true, Brawny(1.55f), Sheriff, SheriffHat},
        {"Commando", BossShooter2, true, Brawny(1.75f), Commando, Beret},
    };
    return looks;
}

// Here each type has exactly one look. The trailing `true` marks the three who are armed:
// RedAstronaut and the two SpaceTroopers.
const std::vector<HumanLook>& AstronautLooks() {
    using enum HumanType;
    // The quests name the first four by these colours, and the bosses as giants.
    static const std::vector<HumanLook> looks{
        Astronaut("WhiteAstronaut", Normal, true, Average, Snow, Orange),
        Astronaut("BlueAstronaut", Fat, true, Round, Sky, Snow),
        Astronaut("PinkAstronaut", Shooter1, false, Average, Pink, Snow),
        Astronaut("RedAstronaut", Shooter2, true, Sturdy, Red, Snow, true),
        Astronaut("GreyAstronaut", Armored, false, Sturdy, Slate, Yellow),
        Astronaut("GiantAstronaut1", Boss1, true, Brawny(1.7f), Gold, Snow),
        Astronaut("GiantAstronaut2", Boss2, true, Huge(1.8f), Gold, Teal),
        Astronaut("GiantAstronaut3", Boss3, true, Brawny(1.9f), Gold, Navy),
        Astronaut("GiantAstronaut4", Boss4, true, Huge(2), Gold, Raven),
        Astronaut("SpaceTrooper1", BossShooter1, true, Brawny(1.3f), Slate, Teal, true),
        Astronaut("SpaceTrooper2", BossShooter2, true, Brawny(1.4f), Raven, Orange, true),
    };
    return looks;
}

}  // namespace content
