/*
 * Moves released bodies with Bullet and writes the results back to their objects. Each step drops
 * bodies that no longer qualify, builds Bullet bodies for new ones, takes in what the game has
 * changed, advances the world and copies poses and velocities out. Scenery and a ground plane at
 * height 0 are static, and the collision masks let loose bodies meet these but not each other. The
 * `disturbed` flag and the object's pose version tell the game's changes from the simulation's own
 * writes.
 */
#include "platform/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <map>

#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr int SceneryGroup = btBroadphaseProxy::StaticFilter;
constexpr int LooseGroup = btBroadphaseProxy::DebrisFilter;
constexpr float Friction = 0.8f;
constexpr float Bounciness = 0.5f;
constexpr float AngularDamping = 0.3f;
/// The size that a body without solid colliders tumbles with.
constexpr float PointRadius = 0.1f;

std::unique_ptr<btCollisionShape> ShapeOf(const Volume& volume) {
    // The order matters: no radius means a box, a radius without a core a sphere. Bullet measures
    // a capsule between its cap centres, so a half extent of 0.5 becomes a height of 1.
    if (volume.radius <= 0) return std::make_unique<btBoxShape>(ToBullet(volume.halfExtents));
    if (volume.halfExtents.y <= 0) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btCapsuleShape>(volume.radius, volume.halfExtents.y * 2);
}

/// A body that is in the world for as long as it exists.
class Member {
public:
    Member(btDynamicsWorld& world, std::unique_ptr<btCollisionShape> ownShape, const btTransform& pose, float mass, int meets)
        : world(world), shape(std::move(ownShape)), rigid(Describe(*shape, pose, mass)) {
        world.addRigidBody(&rigid, mass > 0 ? LooseGroup : SceneryGroup, meets);
    }
    ~Member() { world.removeRigidBody(&rigid); }
    // The Bullet world holds the address of `rigid`, so a member must stay where it was built.
    Member(const Member&) = delete;

    btRigidBody& Rigid() { return rigid; }

private:
    static btRigidBody::btRigidBodyConstructionInfo Describe(btCollisionShape& shape, const btTransform& pose, float mass) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        if (mass > 0) shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = pose;
        info.m_friction = Friction;
        info.m_restitution = Bounciness;
        info.m_angularDamping = AngularDamping;
        return info;
    }

    btDynamicsWorld& world;
    // Declared before the body, which only points to it, so that it is destroyed after it.
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody rigid;
};

}  // namespace

struct Dynamics::LooseBody {
    Ref<Rigidbody> body;
    // The compound shape does not own its children. They stand before `member` so that they
    // outlive it.
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    std::unique_ptr<Member> member;
    /// The centre of mass, from the object and in its axes.
    Vec3 offset;
    // The object's version after the last write from here; another value means that the game has
    // moved it.
    uint32_t poseVersion = 0;

    void Build(btDynamicsWorld& world) {
        GameObject& object = body->Owner();
        std::vector<Volume> volumes;
        Vec3 middle;
        for (Ref<Collider> collider : object.GetComponentsInChildren<Collider>()) {
            // Colliders under a nested body belong to that body and add nothing to this one.
            if (collider->isTrigger || !collider->IsEnabled() || collider->AttachedRigidbody() != body) continue;
            middle += volumes.emplace_back(collider->WorldVolume()).center;
        }
        const bool solid = !volumes.empty();
        if (!solid) middle = volumes.emplace_back(Volume{.center = object.Position(), .radius = PointRadius}).center;
        // A plain mean of the centres, whatever the sizes: boxes at x 0 and 2 balance at 1.
        middle = middle / int(volumes.size());

        const btTransform pose = ToBullet(middle, object.Rotation());
        auto compound = std::make_unique<btCompoundShape>(false);
        for (const Volume& volume : volumes)
            compound->addChildShape(pose.inverseTimes(ToBullet(volume.center, volume.rotation)),
                                    parts.emplace_back(ShapeOf(volume)).get());
        offset = object.InverseTransformDirection(middle - object.Position());
        member = std::make_unique<Member>(world, std::move(compound), pose, body->mass, solid ? SceneryGroup : 0);
        // Makes `TakeGameChanges` load velocities and gravity into the new body in the same step.
        body->disturbed = true;
    }

    void TakeGameChanges(Vec3 gravity) {
        const GameObject& object = body->Owner();
        // An untouched body is left alone, since `activate` would keep it from ever falling
        // asleep.
        if (!body->disturbed && object.PoseVersion() == poseVersion) return;
        btRigidBody& rigid = member->Rigid();
        rigid.setCenterOfMassTransform(ToBullet(object.Position() + object.Rotation() * offset, object.Rotation()));
        rigid.setLinearVelocity(ToBullet(body->velocity));
        rigid.setAngularVelocity(ToBullet(body->angularVelocity));
        // Set for each body, because adding one to the world gives it the world's gravity instead.
        rigid.setGravity(ToBullet(body->useGravity ? gravity : vec::Zero));
        rigid.activate();
        body->disturbed = false;
    }

    void MoveObject() {
        const btRigidBody& rigid = member->Rigid();
        body->velocity = FromBullet(rigid.getLinearVelocity());
        body->angularVelocity = FromBullet(rigid.getAngularVelocity());
        // A sleeping body has not moved, so its object is spared a pose change.
        if (!rigid.isActive()) return;
        const Quat rotation = FromBullet(rigid.getOrientation());
        // Undoes the offset with the new rotation, and reads the version after both writes so that
        // the next step does not take them for the game's.
        poseVersion = body->Owner()
                          .SetRotation(rotation)
                          .SetPosition(FromBullet(rigid.getCenterOfMassPosition()) - rotation * offset)
                          .PoseVersion();
    }
};

struct Dynamics::Simulation {
    /// Bullet's own pools are sized for thousands of contacts; it takes more from the heap when these run out.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }

    // The order of these members counts: the world uses the four before it, and the bodies after
    // it are destroyed first, while there is still a world to leave.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Member ground{world, std::make_unique<btStaticPlaneShape>(ToBullet(vec::Up), 0), btTransform::getIdentity(), 0, LooseGroup};
    std::map<int, Member> scenery;
    std::map<int, LooseBody> loose;
};

Dynamics::Dynamics() : simulation(std::make_unique<Simulation>()) {
    // The broad phase finds pairs in an order that depends on addresses.
    simulation->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // Resting bodies keep their boxes; scenery that moves is built anew.
    simulation->world.setForceUpdateAllAabbs(false);
}

Dynamics::~Dynamics() = default;

void Dynamics::Release(Rigidbody& body) {
    // Releasing a body again drops its old Bullet body, so the next step rebuilds it from its
    // present mass and colliders.
    simulation->loose.erase(body.InstanceId());
    simulation->loose[body.InstanceId()].body = body;
}

void Dynamics::PlaceScenery(int id, const Volume& volume) {
    // `try_emplace` would leave an existing entry as it is.
    RemoveScenery(id);
    simulation->scenery.try_emplace(id, simulation->world, ShapeOf(volume), ToBullet(volume.center, volume.rotation), 0.f,
                                    LooseGroup);
}

void Dynamics::RemoveScenery(int id) { simulation->scenery.erase(id); }

void Dynamics::SetGravity(Vec3 value) {
    gravity = value;
    // Wakes resting bodies too, which would otherwise keep the old gravity.
    for (auto& [id, loose] : simulation->loose)
        if (loose.body) loose.body->disturbed = true;
}

void Dynamics::Step() {
    // Comes first, since the loop below uses `body` without a check.
    std::erase_if(simulation->loose, [](const auto& entry) {
        const Rigidbody* body = entry.second.body;
        return !body || body->IsKinematic() || !body->IsActiveAndEnabled();
    });
    bool anyAwake = false;
    for (auto& [id, loose] : simulation->loose) {
        if (!loose.member) loose.Build(simulation->world);
        loose.TakeGameChanges(gravity);
        anyAwake = anyAwake || loose.member->Rigid().isActive();
    }
    if (!anyAwake) return;
    // With 0 substeps Bullet advances by exactly this time in one go, without saving up or
    // interpolating.
    simulation->world.stepSimulation(Time::FixedDelta, 0);
    for (auto& [id, loose] : simulation->loose) loose.MoveObject();
}
