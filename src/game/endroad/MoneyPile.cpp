/*
 * Slides a pile of money to its landing point and, on the first pick-up, pays it out, adds it to
 * the level's total and removes the pile.
 */
#include "game/endroad/MoneyPile.h"

#include "framework/settings/SettingsManager.h"
#include "game/bonus/BonusLevelManager.h"
#include "game/flow/GameSettings.h"
#include "game/flow/SaveData.h"
#include "game/flow/SessionData.h"
#include "platform/tween/Tween.h"
#include "progression/currency/CurrencyManager.h"
#include "services/sound/SoundManager.h"
#include "ui/texts/TarvoFloatingText.h"

void MoneyPile::Drop(Vec3 point) { tween::Move(Owner(), point, 0.25f).SetEase(Ease::InSine); }

void MoneyPile::Collect() {
    // The exchange sets the flag and tests its old value together, so a later call neither pays
    // nor advances the quest.
    if (std::exchange(isCollected, true)) return;
    BonusLevelManager::Instance()->QuestAdvanced(QuestType::CollectMoney, 1);
    SoundManager::PlayMoneyCollect();
    // A value of 10 with a bonus of 0.5 and a multiplier of 2 pays 10 * (1 + 0.5 * 2) = 20.
    const float amount = value * (1 + SettingsManager::GameSettings().MoneyLoopBonus * float(SaveData::MoneyLoopMultiplier()));
    CurrencyManager::CurrencyAdd(amount, CurrencyType::Money);
    SessionData::Instance()->CollectedMoneyInLevel += amount;
    TarvoFloatingText::CurrencyTextAt(textPoint->Position(), amount);
    Destroy(Owner());
}
