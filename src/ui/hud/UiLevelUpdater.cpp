/*
 * Writes the saved level one higher than it is stored, so that 0 reads "Level 1".
 */
#include "ui/hud/UiLevelUpdater.h"

#include "game/flow/SaveData.h"
#include "platform/canvas/Text.h"

void UiLevelUpdater::OnEnable() {
    levelText->SetText(fmt::format("{}{}", addLevelText ? "Level " : "", int64_t(SaveData::CurrentLevel()) + 1));
}
