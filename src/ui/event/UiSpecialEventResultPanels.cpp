#include "ui/event/UiSpecialEventResultPanels.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/bonus/BonusLevelManager.h"

namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

void UiSpecialEventResultPanel::Init() { TKDeactivate(cg); }

void UiSpecialEventResultPanel::Show() {
    Owner().SetActive(true);
    TKActivate(cg, false, FadeSeconds);
}

void UiSpecialEventResultPanel::Continue() {
    TKDeactivate(cg, false, FadeSeconds);
    if (const Action handOver = std::exchange(OnContinue, nullptr)) handOver();
}

void UiSpecialEventCompletePanel::OnClaimButtonClicked() {
    BonusLevelManager::Instance()->ClaimBonus();
    Continue();
}
