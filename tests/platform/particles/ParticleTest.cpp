/*
 * Plays small particle systems and a trail, and checks their counts, positions and motion frame by
 * frame, then the drawn picture. Most tests start from `AddDot`, whose one motionless red particle
 * makes every count and position easy to foretell. Systems hang below `root`, so moving or
 * switching off `root` acts on them.
 */
#include "content/effects/Effects.h"
#include "platform/canvas/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "support/EngineTest.h"

namespace {

class ParticleTest : public EngineTest {
protected:
    /// One that lets a single, still, red particle out when played.
    static ParticleSystem& AddDot(GameObject& parent, float scale = 1) {
        ParticleSystem& dot = content::AddParticles(parent, "Dot", scale);
        dot.duration = 0.1f;
        // One particle at time 0, so it is there as soon as `Play` returns.
        dot.bursts = {{0, 1}};
        dot.startSpeed = 0;
        dot.startSize = 1;
        dot.startColor = Color::Red;
        dot.picture = ParticlePicture::Disc;
        return dot;
    }

    GameObject& root = GameObject::Create("Root");
};

TEST_F(ParticleTest, OneSystemBurstsInSeveralPlacesWithItsChildrenAndThenRests) {
    ParticleSystem& dot = AddDot(root);
    ParticleSystem& child = AddDot(dot.Owner());
    for (float x : {2.f, 7.f}) {
        root.SetPosition({x, 0, 0});
        // The second `Play` adds to the first burst instead of clearing it. Particles stay where
        // they were let out, so the first keeps x = 2 after the root has moved to 7.
        dot.Play();
    }
    ASSERT_EQ(dot.ParticleCount(), 2);
    EXPECT_EQ(child.ParticleCount(), 2);
    EXPECT_EQ(dot.Particles()[0].position.x, 2);
    EXPECT_EQ(dot.Particles()[1].position.x, 7);

    dot.Particles()[0].remainingLifetime = 0;
    RunFrames();
    EXPECT_EQ(dot.ParticleCount(), 1);
    RunSeconds(1.1);
    EXPECT_FALSE(dot.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticleTest, ALoopEmitsAtItsRateUpToItsLimitUntilStopped) {
    ParticleSystem& smoke = content::AddParticles(root, "Smoke");
    smoke.loop = true;
    smoke.emissionRate = 10;
    smoke.lifetime = 60;
    smoke.maxParticles = 40;
    smoke.Play();
    RunSeconds(2.5);
    // 2.5 s at 10 a second give 25, with one to spare for where the frames fall. After 5.5 s it
    // would be 55, but the limit holds it at 40; with a lifetime of 60 s none has died.
    EXPECT_NEAR(smoke.ParticleCount(), 25, 1);
    RunSeconds(3);
    EXPECT_EQ(smoke.ParticleCount(), 40);

    smoke.Stop();
    // Stopping ends the emission, and the system counts as playing while particles live.
    EXPECT_TRUE(smoke.IsPlaying() && !smoke.IsEmitting());
    root.SetActive(false);
    smoke.Play();
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(ParticleTest, GravityFollowsTheScaleAndTheClockAndLeavesTheGamesNumbersAlone) {
    ParticleSystem& dot = AddDot(root, 2);
    dot.gravityModifier = 0.5f;
    // A copy of the shared generator. If playing drew from the shared one, the two would no longer
    // give the same next number, and effects would change the game's random results.
    RandomGenerator before = Random::Shared();
    dot.Play();
    RunFrames(15);
    // 9.81 * 0.5 for the modifier * 2 for the scale * half a second, which is 15 frames.
    EXPECT_NEAR(dot.Particles()[0].velocity.y, -9.81f / 2, 0.01f);
    EXPECT_EQ(before.Next(), Random::Shared().Next());

    Time::SetScale(0);
    RunSeconds(2);
    // With the time scale at 0 the particle does not age, so two seconds change nothing until the
    // system is put on unscaled time.
    EXPECT_TRUE(dot.IsPlaying());
    content::OnUnscaledTime(dot);
    RunSeconds(1);
    EXPECT_FALSE(dot.IsPlaying());
}

TEST_F(ParticleTest, ATrailCoversTheLastStretchOfTheWay) {
    TrailRenderer& trail = content::AddTrail(root, Color::White, 0.2f, 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        root.Translate(vec::Forward);
        RunFrames();
    }
    // The front is the newest point. The root moves 1 a frame, and the trail keeps half a second,
    // 15 frames, so its end lies near 60 - 15 = 45.
    EXPECT_EQ(trail.Points().front().position.z, 60);
    EXPECT_NEAR(trail.Points().back().position.z, 45, 1);
    RunSeconds(1);
    EXPECT_LE(trail.Points().size(), 1u);
}

TEST_F(ParticleTest, WorldEffectsShareOneDrawAndCanvasEffectsShowOnTheCanvas) {
    GameObject::Create("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    RunFrames();
    // Measured first, so that the twenty dots can be seen to add one draw between them, whatever
    // else the scene draws.
    const int idleDraws = picture::DrawFrame().drawCalls;
    for (int i = 0; i < 20; ++i) AddDot(root.CreateChild("Place", {0, 0, float(i)})).Play();
    RunFrames();
    EXPECT_EQ(picture::DrawFrame().drawCalls, idleDraws + 1);

    GameObject& canvas = Canvas::AddScreen(GameObject::Create("Canvas")).Owner();
    AddDot(canvas.CreateChild("Place", {0, 480, 0}), content::CanvasEffectScale).Play();
    RunFrames();
    const Texture shot = picture::Take();
    // The world's dots show in the middle of the picture and the canvas's dot at y = 720. The
    // bright pixel between them, at 600, shows that they are two marks and not one large one.
    EXPECT_LT(shot.Pixel(270, 480).g, 0.1f);
    EXPECT_GT(shot.Pixel(270, 600).g, 0.5f);
    EXPECT_LT(shot.Pixel(270, 720).g, 0.1f);
}

}  // namespace
