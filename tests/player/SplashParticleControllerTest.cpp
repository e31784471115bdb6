/*
 * Plays a splash for a wall and for anything else, and checks that both particle systems, the one
 * on the root and the one on its child, take the matching colour and play.
 */
#include "platform/particles/ParticleSystem.h"
#include "player/effects/SplashParticleController.h"
#include "support/EngineTest.h"

namespace {

using SplashParticleControllerTest = EngineTest;

TEST_F(SplashParticleControllerTest, EverySystemTakesTheColourOfWhatWasHitAndTheFirstPlaysWithItsChildren) {
    GameObject& root = Scenes::Persistent().CreateObject("Splash");
    SplashParticleController& splash = root.Add<SplashParticleController>();
    splash.defaultColor = Color::Hex(0xFF0000);
    splash.wallColor = Color::Hex(0x0000FF);
    splash.particleSystems = {root.Add<ParticleSystem>(), root.CreateChild("Drops").Add<ParticleSystem>()};
    // The wall comes first, so the second pass also proves that a colour already set is replaced.
    for (bool isWall : {true, false}) {
        splash.PlayParticle(isWall);
        for (Ref<ParticleSystem> system : splash.particleSystems) {
            EXPECT_EQ(system->startColor, isWall ? splash.wallColor : splash.defaultColor);
            EXPECT_TRUE(system->IsPlaying());
        }
    }
}

}  // namespace
