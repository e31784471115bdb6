/*
 * Picks the best place across the road by scoring evenly spaced positions against what lies ahead.
 * Look turns nearby colliders and flying bullets into Sights, with WorthOf setting the value of a
 * collider's body. ChooseRoadX then adds up Score over the Sights for each position and returns
 * the highest. Nothing is kept between calls, so the choice follows the scene as it stands.
 */
#include "tools/playtest/Steering.h"

#include "game/boosters/Booster.h"
#include "game/endroad/EndRoadBlock.h"
#include "game/flow/SessionData.h"
#include "game/gates/Gate.h"
#include "game/obstacles/Obstacle.h"
#include "game/obstacles/ObstacleRoadBlock.h"
#include "game/shooters/HumanShooterBullet.h"
#include "game/ufo/UfoPortal.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "player/Player.h"

namespace {

constexpr float LookAhead = 34;
/// Half the width of the alien's body, with a little to spare.
constexpr float Clearance = 1.05f;
// More than twice the largest single reward, the 14 of a UfoPortal.
constexpr float Danger = -30;

/// Something ahead, and what it is worth to be in line with it.
struct Sight {
    float left, right;
    /// Seconds until the alien is there.
    float seconds;
    float worth;
};

float GateWorth(const Gate& gate) {
    if (gate.IsCollected() || gate.IsDisabled()) return 0;
    if (gate.isArmGate || gate.isAddArmGate || gate.gateType == GateTypes::Transformation) return 9;
    // A gate value of 9 with a shootIncrease of 1 gives 1 + 12 / 3 = 5. That becomes 6.5 on a
    // Power gate, but 2.5 on an armored one of either type.
    const float worth = Clamp(1 + (gate.GateValue() + 3 * gate.shootIncrease) / 3, -8, 6);
    return gate.IsArmored() ? worth / 2 : worth * (gate.gateType == GateTypes::Power ? 1.3f : 1);
}

/// Whether the arms should have broken it by the time that the alien arrives.
bool WillBreak(const GlassCapsule& capsule, float seconds) { return capsule.health <= SessionData::CurrentPower() * seconds * 3; }

float WorthOf(const GameObject& body, float seconds) {
    if (Ref<Gate> gate = body.GetComponent<Gate>()) return GateWorth(*gate);
    // The cost grows with health against current power: equal amounts give -9, and health 40
    // against power 20 gives -12.
    if (Ref<EndRoadBlock> block = body.GetComponent<EndRoadBlock>())
        return -18 * block->health / (block->health + SessionData::CurrentPower());
    // A capsule that will not break in time falls through, and is judged as an Obstacle if it is
    // one.
    if (Ref<GlassCapsule> capsule = body.GetComponent<GlassCapsule>(); capsule && WillBreak(*capsule, seconds)) return 2;
    if (Ref<Obstacle> obstacle = body.GetComponent<Obstacle>()) {
        if (obstacle->IsDisabled()) return 0;
        // A barricade attracts from afar, but turns into Danger in the last half second.
        return body.HasTag("Barricade") && seconds > 0.5f ? 1 : Danger;
    }
    if (Ref<Booster> pad = body.GetComponent<Booster>()) return pad->BoosterTypes == Booster::BoosterType::Slime ? -1 : 0;
    if (body.HasTag("UfoPortal")) return 14;
    if (body.HasTag("Human") || body.HasTag("DestructibleTruck")) return 0.9f;
    if (body.HasTag("MoneyPile")) return 3;
    return 0;
}

std::vector<Sight> Look(const Player& alien) {
    const Vec3 eye = alien.ascendRoot->Position();
    const float speed = alien.MovementSpeed();
    std::vector<Sight> sights;
    // The centre is 15 ahead and the radius 19, so the sphere reaches from 4 behind the eye to 34
    // ahead.
    for (Ref<Collider> collider : physics::OverlapSphere(eye + vec::Forward * (LookAhead / 2 - 2), LookAhead / 2 + 2)) {
        const Ref<Rigidbody> body = collider->AttachedRigidbody();
        const Bounds box = collider->WorldBounds();
        if (!body || box.max.z < eye.z - 1 || std::abs(box.Center().y - eye.y) > 4) continue;
        const float seconds = std::max(box.min.z - eye.z, 0.f) / speed;
        if (float worth = WorthOf(body->Owner(), seconds)) sights.push_back({box.min.x, box.max.x, seconds, worth});
    }
    for (Ref<HumanShooterBullet> bullet : FindComponents<HumanShooterBullet>()) {
        const Vec3 at = bullet->Owner().Position();
        if (!bullet->IsFlying() || at.z < eye.z) continue;
        // Alien and bullet close in on each other, so their speeds add up. At 20 ahead, with
        // speeds 6 and 14, they meet in 1 s, and x is where the bullet will be by then.
        const float seconds = (at.z - eye.z) / (speed + bullet->projectileSpeed);
        const float x = at.x + bullet->Owner().Forward().x * bullet->projectileSpeed * seconds;
        sights.push_back({x - bullet->projectileRadius, x + bullet->projectileRadius, seconds, Danger});
    }
    return sights;
}

float Score(const Sight& sight, float x, float alienX) {
    if (sight.worth > 0) {
        // Best taken head on, and the sooner it comes the more it counts.
        const float offCenter = std::abs(x - (sight.left + sight.right) / 2) / ((sight.right - sight.left) / 2 + Clearance);
        // For a sight from -1 to 1, x = 1.025 is half off center. A worth of 6 at 1 s then scores
        // 6 * 0.8 / 3 = 1.6.
        return offCenter > 1 ? 0 : sight.worth * (1 - 0.4f * offCenter) / (1 + 2 * sight.seconds * sight.seconds);
    }
    constexpr float SecondsToCross = 0.45f;
    const float middle = (sight.left + sight.right) / 2;
    const bool inLine = x > sight.left - Clearance && x < sight.right + Clearance;
    // Once it is near, the only safe way round is on the side where the alien already is.
    const bool cutsAcross = sight.seconds < SecondsToCross && (x - middle) * (alienX - middle) < 0;
    // The penalty fades quickly with time: Danger counts about -20 at 0.4 s, but about -2.5 at 1
    // s.
    return inLine || cutsAcross ? sight.worth * std::exp(-2.5f * sight.seconds * sight.seconds) : 0;
}

}  // namespace

float ChooseRoadX(const Player& alien) {
    constexpr int Choices = 28;
    const std::vector<Sight> sights = Look(alien);
    const float alienX = alien.CharacterPos()->Position().x;

    float best = alienX, bestScore = -1e9f;
    for (int i = 0; i <= Choices; ++i) {
        const float x = Lerp(alien.LeftLimit(), alien.RightLimit(), float(i) / Choices);
        // A small cost for moving away from the current target stops the alien from wandering:
        // with nothing in sight, the position nearest that target wins.
        float score = -0.03f * std::abs(x - alien.TargetXPosition());
        for (const Sight& sight : sights) score += Score(sight, x, alienX);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(x, score);
    }
    return best;
}
