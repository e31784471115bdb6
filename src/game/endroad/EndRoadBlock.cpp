/*
 * Hands a row's health and index to its capsules. When the player hits one, the better score is
 * stored first, because the boards are then placed from it.
 */
#include "game/endroad/EndRoadBlock.h"

#include "game/endroad/EndRoadHandler.h"
#include "game/flow/SaveData.h"

void EndRoadBlock::PlayerHit() {
    SaveData::SetHighScore(std::max(SaveData::HighScore(), index));
    EndRoadHandler::Instance()->UpdateHighScoreLevelEnd();
}

void EndRoadBlockGroup::SetHealth(float value) {
    health = value;
    for (Ref<EndRoadBlock> block : endRoadBlocks) block->SetHealth(value);
}

void EndRoadBlockGroup::SetIndex(int value) {
    for (Ref<EndRoadBlock> block : endRoadBlocks) block->SetIndex(value);
    index = value;
}
