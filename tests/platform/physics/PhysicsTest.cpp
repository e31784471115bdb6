/*
 * Runs small scenes through the physics module and checks its casts and overlaps, its trigger
 * callbacks and its falling bodies. Place builds an object with one collider, a trigger unless
 * told otherwise, and a Witness writes the callbacks it gets into a string that the test compares
 * at the end. Queries are asked straight after a change, while contacts and motion need RunFrames
 * or RunSeconds first. A test frame lasts a thirtieth of a second and a physics step a fiftieth,
 * so three frames hold about five steps.
 */
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

namespace {

/// Writes down its trigger contacts, as "+name", "-name" and a count of stays.
class Witness : public Component {
public:
    std::string story;
    int stays = 0;
    // Runs after the contact has been written down, so the entry stands whatever the hook switches
    // off or destroys.
    std::function<void(Collider&)> onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        story += "+" + other.Owner().Name();
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { story += "-" + other.Owner().Name(); }
};

// The object is returned so that a test can chain a scale, layer, parent or further component. The
// numbers in the tests rest on unit-sized shapes: a box at scale 1 reaches 0.5 from its centre.
template <class Shape = BoxCollider> GameObject& Place(std::string name, Vec3 position, bool isTrigger = true) {
    GameObject& object = GameObject::Create(std::move(name)).SetPosition(position);
    object.Add<Shape>().isTrigger = isTrigger;
    return object;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, CastsFindEachShapeAtItsSurface) {
    constexpr float Far = 700;
    // At scale 2 each shape reaches 1 towards the caster, so its near surface lies at 699.
    Place<BoxCollider>("Box", {0, 0, Far}).SetLocalScale(2);
    Place<SphereCollider>("Sphere", {10, 0, Far}).SetLocalScale(2);
    Place<CapsuleCollider>("Capsule", {20, 0, Far}).SetLocalScale(2);
    for (float x : {0.f, 10.f, 20.f}) {
        // The direction has length 3, yet the distance is expected in world units: a sphere of
        // radius 0.5 touches the surface when its centre is at 698.5.
        const auto sphere = physics::SphereCast({x, 0, 0}, 0.5f, {0, 0, 3});
        // The box starts at 695 with its front at 695.5, which leaves 3.5 to the surface at 699,
        // within the limit of 4.
        const auto box = physics::BoxCast({x, 0, Far - 5}, Vec3(0.5f), vec::Forward, NoRotation, 4);
        ASSERT_TRUE(sphere && box) << x;
        EXPECT_NEAR(sphere->distance, Far - 1.5f, 0.01f);
        EXPECT_LT(Distance(sphere->point, {x, 0, Far - 1}), 0.01f);
        EXPECT_LT(Distance(sphere->normal, vec::Back), 0.01f);
        EXPECT_NEAR(box->distance, 3.5f, 0.01f);
        // Two near misses: a limit of 698.4 ends 0.1 before the contact, and a sideways shift of
        // 1.55 is more than the radii 1 + 0.5 together.
        EXPECT_FALSE(physics::SphereCast({x, 0, 0}, 0.5f, vec::Forward, Far - 1.6f));
        EXPECT_FALSE(physics::SphereCast({x + 1.55f, 0, 0}, 0.5f, vec::Forward));
    }
}

TEST_F(PhysicsTest, ACastIgnoresWhatItStartsInsideAndAnOverlapFindsIt) {
    Place("Around", vec::Zero);
    Place("Far", {0, 0, 9}).SetLayer("Wanted");
    Place("Near", {0, 0, 5});
    // This sphere spans -0.8 to -0.4 and so already overlaps Around, whose face is at -0.5. The
    // first hit is therefore Near.
    EXPECT_EQ(physics::SphereCast({0, 0, -0.6f}, 0.2f, vec::Forward)->collider->Owner().Name(), "Near");
    // The layer filter passes over Near, though it stands in front.
    EXPECT_EQ(physics::SphereCast(vec::Zero, 0.2f, vec::Forward, 20, {"Wanted"})->collider->Owner().Name(), "Far");
    // Hits are sorted by distance: Far was placed before Near and still comes last.
    const auto hits = physics::SphereCastAll(vec::Zero, 0.2f, vec::Forward);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider->Owner().Name(), "Far");

    EXPECT_EQ(physics::OverlapSphere(vec::Zero, 0.01f).size(), 1u);
    Ref<Collider> buffer[2];
    // All three boxes lie within 50, but the buffer has room for two, so the result is cut to
    // that.
    ASSERT_EQ(physics::OverlapSphere(vec::Zero, 50, buffer).size(), 2u);
    EXPECT_EQ(buffer[0]->Owner().Name(), "Around");
}

TEST_F(PhysicsTest, QueriesSeeMovesAndSwitchesWithoutAStep) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = Place("Child", vec::Zero).SetParent(parent);
    for (float z : {10.f, 20.f}) {
        // No frame runs between this move and the queries, so the child's collider has to follow
        // its parent at once and leave its last place, 0 and then 10.
        parent.SetPosition({0, 0, z});
        EXPECT_EQ(physics::OverlapSphere({0, 0, z}, 0.1f).size(), 1u);
        EXPECT_TRUE(physics::OverlapSphere({0, 0, z - 10}, 0.1f).empty());
    }
    child.GetComponent<Collider>()->SetEnabled(false);
    // The sweep has no length limit and would reach the child at 20 if its collider still counted.
    EXPECT_FALSE(physics::SphereCast(vec::Zero, 1, vec::Forward));
}

TEST_F(PhysicsTest, TriggersTellTheColliderAndItsBody) {
    GameObject& body = GameObject::Create("Body");
    body.Add<Rigidbody>();
    Witness& bodySaw = body.Add<Witness>();
    Witness& partSaw = Place<CapsuleCollider>("Part", vec::Zero).SetParent(body).Add<Witness>();
    // No story may name this one: it hangs on the same body as Part, and it starts at a height of
    // 0.9, above the zone's top at 0.5.
    Place("SameBody", {0, 1.4f, 0}).SetParent(body);
    Witness& zoneSaw = Place("Zone", {0, 0, 5}, false).Add<Witness>();
    // Overlaps Zone from 5.4 on, but neither of the two has a Rigidbody, so the pair stays silent.
    Place("NoBodyEither", {0, -0.5f, 5.9f});

    // At 4.2 and 4.3 the part, with radius 0.5, reaches past the zone's face at 4.5. The small
    // move between them must continue one contact, not start a second.
    for (float z : {0.f, 4.2f, 4.3f, 0.f}) {
        body.SetPosition({0, 0, z});
        RunFrames(3);
    }
    EXPECT_EQ(bodySaw.story, "+Zone-Zone");
    EXPECT_EQ(partSaw.story, "+Zone-Zone");
    EXPECT_EQ(zoneSaw.story, "+Part-Part");
    // Two rounds of three frames inside the zone last 0.2 seconds, or 10 steps. The margin leaves
    // room for the step that reports the entry.
    EXPECT_NEAR(bodySaw.stays, 10, 1);
}

TEST_F(PhysicsTest, AContactIsHeardFromEitherSideAndByALateListenerAsItGoesOn) {
    // Only the body hears the part that passes through the zone, and only the gate hears the runner that passes through it.
    GameObject& body = GameObject::Create("Body");
    body.Add<Rigidbody>();
    Witness& bodySaw = body.Add<Witness>();
    Place("Part", vec::Zero).SetParent(body);
    Place("Zone", {0, 0, 5});
    GameObject& runner = Place("Runner", {5, 0, 0}, false);
    runner.Add<Rigidbody>();
    Witness& gateSaw = Place("Gate", {5, 0, 5}).Add<Witness>();
    // Neither of these two hears the other until a listener comes to the plank.
    GameObject& plank = Place("Plank", {10, 0, 5}, false);
    plank.Add<Rigidbody>();
    Place("Armour", {10, 0, 5});
    // Parts that stand in a zone while their body changes: the listener above the hold becomes its body, and the boat's body
    // goes, which leaves the hull to the listening ship.
    GameObject& carrier = GameObject::Create("Carrier").SetPosition({15, 0, 5});
    Witness& carrierSaw = carrier.Add<Witness>();
    Place("Hold", {15, 0, 5}).SetParent(carrier);
    Place("Crate", {15, 0, 5});
    GameObject& ship = GameObject::Create("Ship").SetPosition({20, 0, 5});
    ship.Add<Rigidbody>();
    Witness& shipSaw = ship.Add<Witness>();
    GameObject& boat = ship.CreateChild("Boat");
    boat.Add<Rigidbody>();
    Place("Hull", {20, 0, 5}).SetParent(boat);
    Place("Buoy", {20, 0, 5});

    for (float z : {0.f, 5.f}) {
        body.SetPosition({0, 0, z});
        runner.SetPosition({5, 0, z});
        RunFrames(3);
    }
    // The plank already touches the armour, so this listener gets no enter, just the stays and the
    // exit.
    Witness& plankSaw = plank.Add<Witness>();
    // Hold and Crate have overlapped from the start, but without a body on either side. The
    // contact begins with this one.
    carrier.Add<Rigidbody>();
    Destroy(boat.GetComponent<Rigidbody>());
    RunFrames(3);
    // Five units take each of them clear of the unit boxes around z = 5, which ends the contacts.
    for (GameObject* object : {&body, &runner, &plank, &carrier, &ship}) object->Translate({0, 0, 5});
    RunFrames(3);

    EXPECT_EQ(bodySaw.story, "+Zone-Zone");
    EXPECT_EQ(gateSaw.story, "+Runner-Runner");
    EXPECT_EQ(plankSaw.story, "-Armour");
    EXPECT_GT(plankSaw.stays, 3);
    for (const Witness* saw : {&carrierSaw, &shipSaw}) EXPECT_GT(saw->stays, 3) << saw->Owner().Name();
    EXPECT_EQ(carrierSaw.story, "+Crate-Crate");
    EXPECT_EQ(shipSaw.story, "+Buoy-Buoy");
}

TEST_F(PhysicsTest, WhatACallbackSwitchesOffOrDestroysReportsNothingMore) {
    GameObject& runner = Place("Runner", vec::Zero);
    runner.Add<Rigidbody>();
    Witness& witness = runner.Add<Witness>();
    Place("A", vec::Zero);
    const Ref<GameObject> b = Place("B", vec::Zero), c = Place("C", vec::Zero);
    Place("D", vec::Zero);
    // The runner overlaps A, B, C and D in the same step. While A is reported, B goes inactive and
    // C is destroyed, so their turns are skipped. D still reports and is then disabled like A,
    // which leaves nobody to stay in contact with.
    witness.onEnter = [&](Collider& other) {
        other.SetEnabled(false);
        b->SetActive(false);
        DestroyNow(c);
    };
    RunFrames(5);
    EXPECT_EQ(witness.story, "+A+D");
    EXPECT_EQ(witness.stays, 0);

    // A and D are still disabled and C is gone, so B is the runner's one partner. The runner
    // destroys itself on hearing of B, and B's own listener must then hear nothing.
    witness.onEnter = [&](Collider&) { DestroyNow(runner); };
    Witness& other = b->Add<Witness>();
    b->SetActive(true);
    RunFrames(5);
    EXPECT_EQ(other.story, "");
}

TEST_F(PhysicsTest, LooseBodiesLandOnTheGroundOrOnSceneryAndReplayExactly) {
    std::vector<Vec3> ends;
    for (int run = 0; run < 2; ++run) {
        NewApplication();
        Place("Table", {20, 0, 0}, false).SetLocalScale(8);
        // The first two crates start overlapping, 0.1 apart, and must both reach the ground. The
        // third falls on the table, whose top is at 4.
        for (Vec3 start : {Vec3(0, 3, 0), Vec3(0.1f, 3, 0), Vec3(20, 6, 0)}) {
            Rigidbody& body = Place("Crate", start, false).Add<Rigidbody>();
            body.SetKinematic(false);
            body.SetAngularVelocity({1, 2, 3});
            body.AddForce({0, 0, 50});
            // A force of 50 over one step of 1/50 second gives a mass of 1 the speed 1, and it
            // shows before a step has run.
            EXPECT_NEAR(body.Velocity().z, 1, 1e-5f);
        }
        RunSeconds(6);
        for (Ref<Rigidbody> body : FindComponents<Rigidbody>()) ends.push_back(body->Owner().Position());
    }
    EXPECT_NEAR(ends[0].y, 0.5f, 0.05f);
    EXPECT_NEAR(ends[1].y, 0.5f, 0.05f);
    EXPECT_NEAR(ends[2].y, 4.5f, 0.05f);
    // Compared without tolerance: the second run, in a new application, must repeat the first one
    // bit for bit.
    EXPECT_TRUE(std::equal(ends.begin(), ends.begin() + 3, ends.begin() + 3));
}

TEST_F(PhysicsTest, LooseBodiesLandOnASolidColliderJustWhileItHasNoBody) {
    GameObject& joins = Place("Joins", vec::Zero, false).SetLocalScale(2);
    GameObject& leaves = Place("Leaves", {10, 0, 0}, false).SetLocalScale(2);
    leaves.Add<Rigidbody>();
    // Lets physics take in both colliders in their first state, so that the changes below reach a
    // running scene.
    RunFrames(3);
    joins.Add<Rigidbody>();
    Destroy(leaves.GetComponent<Rigidbody>());
    // Over the one that has become a body a ball falls to the ground; over the other it lands on top.
    std::pair<GameObject*, float> balls[] = {{&Place("Ball", {0, 4, 0}, false), 0.5f}, {&Place("Ball", {10, 4, 0}, false), 1.5f}};
    // The balls are unit boxes: they rest 0.5 above the ground, or 0.5 above the block's top at 1.
    for (auto [ball, landing] : balls) ball->Add<Rigidbody>().SetKinematic(false);
    RunSeconds(3);
    for (auto [ball, landing] : balls) EXPECT_NEAR(ball->Position().y, landing, 0.05f) << ball->Position().x;
}

TEST_F(PhysicsTest, ALooseBodyFollowsGravityTeleportsAndItsKinematicFlag) {
    Rigidbody& body = Place("Ball", {0, 10, 0}, false).Add<Rigidbody>();
    body.SetKinematic(false);
    // Pulls sideways alone: one second at 2 gives a speed of 2, and the height changes just by the
    // teleport below.
    physics::SetGravity({2, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(body.Velocity().x, 2, 0.05f);
    body.Owner().SetPosition({0, 50, 0});
    RunFrames(3);
    body.SetKinematic(true);
    const Vec3 stop = body.Owner().Position();
    EXPECT_NEAR(stop.y, 50, 1e-3f);
    RunSeconds(1);
    // Exact, because a kinematic body must not drift, although it was moving when the flag was
    // set.
    EXPECT_EQ(body.Owner().Position(), stop);
    // Made loose again so that it is destroyed while simulated; the frames after that have to run
    // without it.
    body.SetKinematic(false);
    RunFrames(2);
    Destroy(body.Owner());
    RunFrames(3);
}

}  // namespace
