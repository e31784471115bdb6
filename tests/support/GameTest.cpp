/*
 * Drives the whole game as a player would, from a stored preset to the end of a level. Setting up
 * registers the scenes, puts in the test's own sheet if there is one and writes the player's
 * values, all before the first scene loads. From then on each step waits for a visible condition,
 * touches the screen and waits for the result. A wait that runs out throws.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

#include "content/alien/LimbPlaces.h"
#include "content/flow/Tuning.h"
#include "content/merge/MergeArea.h"
#include "content/scenes/Scenes.h"
#include "framework/input/InputManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/levels/Level.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSheet.h"
#include "game/road/RoadManager.h"
#include "game/road/RoadPartHandler.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/device/NotificationService.h"
#include "platform/device/Prefs.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "progression/tutorial/TutorialStep.h"

namespace {

// A level or count that no test reaches, stored where the game would otherwise find an offer due.
constexpr int Never = 1'000'000;

// Arms fill the slots from 0 and legs those from ArmPlaceCount, so arms {2, 3} and legs {1} set
// slots 0, 1 and ArmPlaceCount. More arms than arm places would run into the leg slots, and a slot
// beyond the end throws.
void StoreLimbs(const GamePreset& preset) {
    std::vector<int> slots(content::MergeSlotCount);
    int slotPower = 1;
    const auto place = [&](const std::vector<int>& levels, int firstSlot) {
        for (int slot = firstSlot; int level : levels) {
            // The stored power is the highest that any used slot needs, and at least 1.
            slotPower = std::max(slotPower, content::SlotUnlockPower(slot));
            slots.at(size_t(slot++)) = level;
        }
    };
    place(preset.arms, 0);
    place(preset.legs, content::ArmPlaceCount);
    SaveData::SetAllSlotsData(slots);
    TKPlayerPrefs::SetInt("SlotCount", slotPower);
}

void StoreOffersAsSeen() {
    SaveData::SetExtra2ArmsFirstShown(true);
    SaveData::SetMiniAlienFirstShown(true);
    SaveData::SetIsMoneyLoopMultiplierShown(Never);
    SaveData::SetIsEnemyTriggered(true);
    SaveData::SetIsMapTutorialCompleted(true);
    SaveData::PopUp::SetMiniAlienPurchaseShown(true);
    TKPlayerPrefs::SetBool("IsSpecialOfferShown", true);
    TKPlayerPrefs::SetBool("PurchasedSpecialOffer", true);
    TKPlayerPrefs::SetInt("ArmGateUpgradeOfferLevel", Never);
    TKPlayerPrefs::SetInt("LegUpgradeOfferLevel", Never);
    // The bonus level counts as just played.
    TKPlayerPrefs::SetTimestamp("LastBonusLevelTime", WallClock::UtcNow());
}

void StorePlayer(const GamePreset& preset) {
    SaveData::SetCurrentLevel(preset.level);
    TKPlayerPrefs::SetBool("IsTutorialFinished", true);
    TKPlayerPrefs::SetInt("tutorialStep", int(TutorialStep::End));
    for (const auto& [key, amount] : {std::pair{"CurrencyMoney", preset.money}, {"CurrencySkipit", preset.skipIts}}) {
        TKPlayerPrefs::SetDouble(key, amount);
        // Each currency has a flag beside its amount, with a key such as "CurrencyMoneyisStart".
        TKPlayerPrefs::SetBool(std::string(key) + "isStart", true);
    }
    StoreLimbs(preset);
    if (!preset.offersDue) StoreOffersAsSeen();
}

// Empty both for an object that is not shown and for one that no touch can reach.
std::optional<Vec2> ShownTouchPoint(const GameObject& object) {
    return EventSystem::IsShown(object) ? EventSystem::TouchPoint(object) : std::nullopt;
}

}  // namespace

void GameTest::RegisterGame() {
    // Answered in advance, so that no permission question gets in the way of the test's touches.
    NotificationService::Get().AnswerPermission(true);
    content::RegisterScenes();
    if (sheet.empty()) return;
    const auto layout = std::make_shared<const LevelLayoutData>(ReadLevelSheet(sheet, "the test's sheet"));
    LevelCampaign& campaign = *content::CampaignAsset();
    // The one layout is the only entry of both lists, and repeating starts at index 0, so whatever
    // level is stored, this sheet is played. It must follow the registration of the scenes and be
    // done again for each new application.
    campaign.allLevels = campaign.bonusLevels = {layout};
    campaign.repeatIndex = 0;
}

void GameTest::PrepareGame(GamePreset preset) {
    // Kept for Restart, which registers the game again without a preset.
    sheet = preset.sheet;
    RegisterGame();
    if (!preset.newPlayer) StorePlayer(preset);
    // Runs after the preset is stored, so its values win.
    if (preset.prepare) preset.prepare();
}

void GameTest::StartGame(GamePreset preset) {
    PrepareGame(std::move(preset));
    content::StartGameAtLoader();
    WaitForMainMenu();
}

void GameTest::Restart() {
    // Pauses first, as when a player leaves the game, so whatever is saved at that moment is in
    // the copied store.
    app->SetPaused(true);
    Prefs::Values store = Prefs::All();
    ApplicationOptions options = app->Options();
    // Store, options and clock are all read while the old application still exists. The clock goes
    // on from here and not from the time at which the first run began.
    options.now = WallClock::UtcNow();
    NewApplication(options);
    Prefs::Replace(std::move(store));
    RegisterGame();
    content::StartGameAtLoader();
    WaitForMainMenu();
}

void GameTest::Await(std::string_view what, const std::function<bool()>& condition, double timeout) {
    if (!RunUntil(condition, timeout)) throw std::runtime_error(fmt::format("Waited in vain for {}", what));
}

void GameTest::WaitForMainMenu() {
    Await("the main menu", [] { return GameManager::CurrentState() == GameStates::MainMenu; });
    // The state changes before the curtain has gone, so both are awaited; a touch made earlier
    // could meet the curtain.
    Ref<CanvasGroup> curtain = FindComponent<UiLoadingBlackout>()->GetComponent<CanvasGroup>();
    Await("the curtain to open", [&] { return curtain->alpha == 0; });
}

void GameTest::EnterMergeArea() {
    TapOn("StartButton");
    Await("the Move button", [] { return TouchPointOf("Move").has_value(); });
}

void GameTest::StartRun() {
    if (GameManager::CurrentState() == GameStates::MainMenu) TapOn("StartButton");
    const auto isRunning = [] { return Alien().CurrentState() == Player::States::MainRun; };
    // The start button may lead straight into the run or to the merge area first, so either
    // outcome ends the wait.
    Await("the run or the Move button", [&] { return isRunning() || TouchPointOf("Move"); });
    if (!isRunning()) TapOn("Move");
    Await("the main run", isRunning);
    RunFrames();
}

void GameTest::SteerTo(float x) {
    // Turns the missing distance into finger travel. With a sensitivity of 4 and 0.01 cm to a
    // pixel, 2 units need 0.5 cm or 50 pixels, 25 on each side of the middle.
    const float cm = (x - Alien().TargetXPosition()) / SettingsManager::GameSettings().CharacterSideMovementSensitivity;
    const Vec2 halfDrag(cm / InputManager::ScreenToCm() / 2, 0);
    const Vec2 middle = Screen::Size() * Vec2(0.5f, 0.3f);
    Drag(middle - halfDrag, middle + halfDrag, 4);
    // Compares with the target position and not with `x`, so the wait also ends when `x` lies
    // beyond what the alien can reach.
    Await("the alien to follow the finger", [] { return std::abs(AlienPosition().x - Alien().TargetXPosition()) < 0.1f; });
}

void GameTest::RunTo(float distance) {
    const LevelManager& levels = *LevelManager::Instance();
    const auto& layouts = GameManager::IsBonusLevel() ? levels.bonusLevels : levels.allLevels;
    const int index = GameManager::IsBonusLevel() ? SaveData::BonusRoundLevel() : levels.LevelIndex();
    // The end record's time, rounded up, is the length of the sheet. An index beyond the list
    // takes the last layout.
    const float sheetLength = std::ceil(layouts[std::min(size_t(index), layouts.size() - 1)]->levelEndData.front().Time);
    const RoadPartHandler& road = *levels.loadedLevel->RoadManager()->MainRoad();
    // Scales sheet time to road length: 5 on a sheet of 20 is a quarter of the way, 25 units down
    // a road of 100.
    const float z = road.Owner().Position().z + distance / sheetLength * road.RoadLength();
    Await(
        "the alien to get that far", [z] { return AlienPosition().z >= z; }, 120);
}

void GameTest::FinishRun() {
    Await(
        "the level's end", [] { return GameManager::CurrentState() == GameStates::LevelCompleted; }, 120);
}

std::optional<Vec2> GameTest::TouchPointOf(std::string_view name) {
    for (Ref<Component> rect : FindComponents<RectTransform>()) {
        if (rect->Owner().Name() != name) continue;
        // Goes on to the next object of the same name when this one is hidden or out of reach.
        if (const auto point = ShownTouchPoint(rect->Owner())) return point;
    }
    return std::nullopt;
}

void GameTest::TapOn(const GameObject& object) {
    Await(object.Path() + " to take a tap", [&] { return ShownTouchPoint(object).has_value(); });
    // No frame runs between the wait and this second lookup, so the point is still there.
    Tap(*ShownTouchPoint(object));
}

void GameTest::TapOn(std::string_view name) {
    Await(std::string(name) + " to take a tap", [&] { return TouchPointOf(name).has_value(); });
    Tap(*TouchPointOf(name));
}

void GameTest::DragInWorld(Vec3 from, Vec3 to) {
    // Both ends are projected before the drag begins, so a camera that moves meanwhile does not
    // shift the target.
    Drag(Vec2(Camera::Main()->WorldToScreenPoint(from)), Vec2(Camera::Main()->WorldToScreenPoint(to)));
}

void GameTest::TakePicture(const std::filesystem::path& png) { picture::Save(png); }
