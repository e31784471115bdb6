/*
 * Brings the game to a few chosen moments and saves a picture of each. Every test starts through
 * StartInChapter, which fills the saved data for a chapter, then moves to its scene and calls
 * Save.
 */
#include <cstdlib>

#include "game/endroad/EndRoadBlock.h"
#include "game/flow/SaveData.h"
#include "support/GameTest.h"

namespace {

constexpr std::string_view BusyRoad = R"(
3, L, HG, NNFN, 3-4
3.2, R, HG, NFNN, 3-4
4.4, L, G, Power 12 0.5
4.4, R, G, Speed -5 0.5
6, R, OBS, SawV
6.5, L, BAR2, NFNN, 3-4
9, F, Level End)";

/// Stages the README's pictures in the real game. Disabled, as it checks nothing: tools/pictures runs it.
class DISABLED_ReadmePictures : public GameTest {
protected:
    /// A player well into the game, with no banner.
    void StartInChapter(int chapter, std::string_view sheet = BusyRoad) {
        StartGame({.level = 11,
                   .arms = {5, 4, 3, 3, 6, 2, 7, 1},
                   .legs = {4, 4, 3},
                   .money = 2450,
                   .skipIts = 3,
                   .sheet = std::string(sheet),
                   .prepare = [chapter] {
                       TKPlayerPrefs::SetBool("NoAds", true);
                       SaveData::SetEndRoadLevel(chapter);
                       SaveData::SetIsEndRoadLevelAdjusted(true);
                       // Opens the maps before the current one: chapter 2 unlocks 0 and 1, and
                       // chapter 0 unlocks none.
                       for (int done = 0; done < chapter; ++done) SaveData::UnlockMap(done);
                   }});
    }

    static void Save(std::string_view name) {
        // Without the variable the pictures go to the current directory.
        const char* folder = std::getenv("GRABBLER_PICTURES");
        TakePicture(std::filesystem::absolute(folder ? folder : ".") / name);
    }
};

TEST_F(DISABLED_ReadmePictures, MergeAreaAndMap) {
    StartInChapter(2);
    EnterMergeArea();
    RunSeconds(2.4);
    Save("merge.png");
    TapOn("MapButton");
    RunSeconds(2);
    Save("screens.png");
}

TEST_F(DISABLED_ReadmePictures, Run) {
    StartInChapter(1);
    StartRun();
    RunTo(2.6f);
    Save("run.png");
}

TEST_F(DISABLED_ReadmePictures, Finale) {
    // A road with nothing but its end at 3 brings the finale quickly.
    StartInChapter(0, "3, F, Level End");
    StartRun();
    Await("the first capsules", [] {
        // Waits until some block is less than 3 ahead of the alien, or already behind it, so that
        // the picture has blocks close by.
        return std::ranges::any_of(FindComponents<EndRoadBlock>(),
                                   [](Ref<EndRoadBlock> block) { return block->Owner().Position().z < AlienPosition().z + 3; });
    });
    Save("finale.png");
}

}  // namespace
