/*
 * Draws the inspector controls of the test components and carries out their buttons. Each Inspect
 * puts the component's fields up for editing first, then asks its buttons in turn and acts at once
 * on one that was pressed. The fields hold nothing but the arguments for such a press. The effects
 * go through static calls on the game's managers and stored data, so the components share no state
 * of their own.
 */
#include "devtools/testing/TestButtons.h"

#include "game/camera/CameraManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/overlay/Inspector.h"
#include "progression/currency/CurrencyFlowObject.h"
#include "progression/currency/CurrencyFlowParticle.h"
#include "progression/currency/CurrencyManager.h"
#include "ui/hud/ScoreManager.h"
#include "ui/texts/PerfectText.h"
#include "ui/texts/TarvoFloatingText.h"

void TestGameStates::Inspect(Inspector& inspector) {
    inspector.Field("level", level);
    // TestLevel writes the same stored level; only the starting values differ, 0 here and 1 there.
    if (inspector.Button("ChangeLevelOnEditor")) SaveData::SetCurrentLevel(level);
    if (inspector.Button("LevelComplete")) GameManager::LevelCompleted();
    if (inspector.Button("LevelFail")) GameManager::GameOver();
    if (inspector.Button("ReachUfo")) SaveData::SetIsUfoReached(true);
}

void TestLevel::Inspect(Inspector& inspector) {
    inspector.Field("overrideLevel", overrideLevel);
    if (inspector.Button("ChangeLevel")) SaveData::SetCurrentLevel(overrideLevel);
}

void TestCurency::Inspect(Inspector& inspector) {
    inspector.Field("testCurrency", testCurrency);
    inspector.Enum("currencyType", currencyType, {CurrencyTypeNames.begin(), CurrencyTypeNames.end()});
    if (inspector.Button("AddMoney")) CurrencyManager::CurrencyAdd(testCurrency, currencyType);
    if (inspector.Button("AddMoneyFlow")) CurrencyManager::CurrencyAddFlow(testCurrency, coinStartPosition, currencyType);
    if (inspector.Button("AddMoneyFlowParticle")) {
        // The burst is fetched first and moved while the arguments of the next call are worked
        // out, so it is already at the start point when it is handed over.
        GameObject& burst = CurrencyManager::GetCurrencyFlowParticle(currencyType)->Owner();
        CurrencyManager::CurrencyAddParticle(testCurrency, burst.SetPosition(coinStartPosition->Position()), currencyType);
    }
    // Unlike the buttons above, this one passes no amount. It fetches a flow object of the chosen
    // type and places it, so `testCurrency` has no bearing on it.
    if (inspector.Button("AddMoneyObject"))
        CurrencyManager::GetCurrencyFlowObject(currencyType)->Owner().SetPosition(coinStartPosition->Position());
}

void TestCameraShake::Inspect(Inspector& inspector) {
    inspector.Field("testTime", testTime);
    inspector.Field("time", time);
    inspector.Field("testIntensity", testIntensity);
    inspector.Field("intensity", intensity);
    // With `testTime` off, a ticked `testIntensity` of 5 still shakes for 0.2 at intensity 1; with
    // both on, both own values are used.
    if (inspector.Button("CameraShake")) CameraManager::Shake(testTime ? time : 0.2f, testTime && testIntensity ? intensity : 1);
}

void TestFloatingText::Inspect(Inspector& inspector) {
    inspector.Field("text", text);
    inspector.Field("color", color);
    if (inspector.Button("Test")) TarvoFloatingText::TextAt(testPoint->Position(), text, color);
}

void TestPerfectText::Inspect(Inspector& inspector) {
    constexpr float UsualDuration = -1;
    inspector.Field("testText", testText);
    if (inspector.Button("ShowManualText")) PerfectText::Show(testText, UsualDuration);
    if (inspector.Button("ShowRandomText")) PerfectText::Show({}, UsualDuration);
    if (inspector.Button("ShowIncremental")) PerfectText::ShowIncremental();
    if (inspector.Button("ResetIncremental")) PerfectText::ResetIncrement();
}

void TestScore::Inspect(Inspector& inspector) {
    inspector.Field("testScore", testScore);
    // The score can only be set here, so the present one is read first: 250 and a `testScore` of
    // 100 set 350.
    if (inspector.Button("AddScore")) ScoreManager::SetScore(ScoreManager::Score() + testScore);
}
