/*
 * Grants the gift on the first click, saving that it was shown and streaming both currencies as
 * icons; later clicks only hide the popup.
 */
#include "ui/offers/UiPopup10thArmGift.h"

#include "game/flow/SaveData.h"
#include "progression/currency/CurrencyManager.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float FlowSeconds = 0.5f;

void StartFlow(CurrencyType type, float amount) {
    // The flow time is divided among the icons, so 5 of them get 0.1 s each. The minimum of 1
    // keeps an amount that rounds to 0 from dividing by zero.
    const int icons = std::max(UiPopup10thArmGift::GetFlowAmount(type, amount), 1);
    CurrencyManager::CurrencyAddStream(amount, UIManager::Instance()->Owner(), type, icons, FlowSeconds / float(icons));
}

}  // namespace

int UiPopup10thArmGift::GetFlowAmount(CurrencyType currencyType, float amount) {
    // A money amount of 6 gives 6 icons, while 1000 is left to the currency manager's count.
    const bool isCounted = amount <= 6.1f && (currencyType == CurrencyType::Money || currencyType == CurrencyType::Skipit);
    return isCounted ? RoundToInt(amount) : CurrencyManager::GetFlowAmount(currencyType, amount);
}

void UiPopup10thArmGift::OnButtonClicked() {
    if (!std::exchange(isClaimed, true)) {
        SaveData::SetIs10thArmGiftShown(true);
        FeedbackManager::PlayMoneyCollect();
        StartFlow(CurrencyType::Money, moneyCount);
        StartFlow(CurrencyType::Skipit, float(skipItCount));
    }
    // Its only button: shown again, it must still let the player out.
    if (IsOpen()) Hide();
}
