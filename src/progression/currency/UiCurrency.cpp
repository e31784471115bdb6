/*
 * Keeps a counter's text in step with one currency. A change that comes with a sender turns into a
 * flight: in Flow mode the counter takes the parcel and passes it to a coin, an object or a burst,
 * and the text waits. A change without a sender moves the text, at once or by counting up. The
 * figure last settled is in shownCurrency, which CountUp raises only as it ends, so a count that
 * is cut short has to be made good from the stored amount.
 */
#include "progression/currency/UiCurrency.h"

#include "framework/extensions/TarvoStringExtensions.h"
#include "framework/extensions/TarvoUiExtensions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "platform/core/Culture.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "progression/currency/CurrencyFlow.h"
#include "progression/currency/CurrencyFlowObject.h"
#include "progression/currency/CurrencyFlowParticle.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/shop/ShopManager.h"
#include "ui/panels/UIManager.h"
#include "ui/shop/UiShopPanelManager.h"

namespace {

constexpr float CountUpSeconds = 1;
constexpr float FadeSeconds = 0.2f;
constexpr float PunchCooldown = 0.1f;

}  // namespace

void UiCurrency::OnEnable() {
    tween::Kill(canvasGroup);
    TKActivate(canvasGroup);
    // The other panel types do not listen, so they keep the figure drawn below until they are
    // enabled again.
    if (panelType == CurrencyPanelType::Regular) CurrencyManager::OnCurrencyChange.Add(this, &UiCurrency::OnCurrencyChange);
    if (panelType == CurrencyPanelType::LevelEndCoin) {
        UpdateCurrencyText(CurrencyManager::GetSessionAmount(currencyType));
    } else {
        shownCurrency = CurrencyManager::GetAmount(currencyType);
        UpdateCurrencyText(shownCurrency);
    }
    ResetShopShortcut();
    AlienSlotManager::OnRunStarted.Add(this, &UiCurrency::OnRunStarted);
}

void UiCurrency::OnDisable() {
    CurrencyManager::OnCurrencyChange.Remove(this);
    AlienSlotManager::OnRunStarted.Remove(this);
    // A stopped count leaves shownCurrency without its amount; OnEnable reads the stored amount
    // afresh.
    currentRoutine.Stop();
}

void UiCurrency::ResetShopShortcut() {
    if (!shopButton) return;
    tween::Kill(shopIconCg);
    shopButton->interactable = ShopManager::IsShopActive();
    shopIconCg->SetShown(shopButton->interactable);
}

void UiCurrency::OnRunStarted() {
    if (currencyType == CurrencyType::Skipit) TKDeactivate(canvasGroup, false, 0.5f);
    if (!shopButton) return;
    shopButton->interactable = false;
    TKDeactivate(shopIconCg, false, 1);
}

void UiCurrency::OnCurrencyChange(Ref<GameObject> sender, double amount, CurrencyFlowObjectType objectType, CurrencyType type) {
    if (type != currencyType) return;
    // An amount with a sender is heard of again, without one, as it is credited.
    if (!sender) return UpdateShownAmount(amount);
    // Counters in the other modes leave the parcel for another listener to take.
    if (animationType != CurrencyAnimationType::Flow) return;
    if (std::optional<CurrencyParcel> parcel = CurrencyManager::TakeParcel())
        CreateCurrencyFlow(*sender, std::move(*parcel), objectType);
}

void UiCurrency::CreateCurrencyFlow(GameObject& sender, CurrencyParcel parcel, CurrencyFlowObjectType objectType) {
    const Ref<Camera> camera = Camera::Main();
    if (objectType == CurrencyFlowObjectType::UiSprite) {
        const bool isCanvasPoint = sender.GetLayer() == "UI";
        // A point on the canvas needs no camera, but a point in the world does; without one, no
        // coin is fetched and the parcel is delivered below.
        if (Ref<CurrencyFlow> coin = isCanvasPoint || camera ? CurrencyManager::GetCurrencyFlow(currencyType) : nullptr)
            return coin->FlowSprite(sender.Position(), isCanvasPoint, std::move(parcel), *this,
                                    CurrencyFlow::AnimationType::Standard);
    } else if (camera) {
        // The counter lies on the canvas, so its place is projected into the world at the sender's
        // own distance from the camera.
        const float distance = Distance(camera->Owner().Position(), sender.Position());
        const Vec3 target = UIManager::CanvasToWorldPos(Vec2(currencyFlowTarget->Position()), distance);
        if (auto coin = sender.GetComponent<CurrencyFlowObject>(); coin && objectType == CurrencyFlowObjectType::Object)
            return coin->Collect(target, std::move(parcel));
        if (auto burst = sender.GetComponent<CurrencyFlowParticle>(); burst && objectType == CurrencyFlowObjectType::Particle)
            return burst->Collect(target, std::move(parcel));
    }
    // Reached when nothing can carry the parcel: no camera, no coin, or a sender without the
    // component asked for. The amount is then credited without a flight.
    parcel.Deliver();
}

void UiCurrency::UpdateShownAmount(double amount) {
    if (currentRoutine.IsRunning()) {
        currentRoutine.Stop();
        // The store already holds the new amount. If a count from 100 to 150 is cut short by 30
        // more, the store has 180, so the next count starts at 150 and ends at 180.
        shownCurrency = CurrencyManager::GetAmount(currencyType) - amount;
    }
    if (animationType == CurrencyAnimationType::Animated) {
        currentRoutine = StartRoutine(CountUp(amount));
    } else {
        shownCurrency += amount;
        UpdateCurrencyText(shownCurrency);
    }
}

Routine UiCurrency::CountUp(double amount) {
    for (float timer = 0; timer < CountUpSeconds;) {
        timer += Time::Delta();
        // Counts in proportion to time: 50 on top of 100 reads 112.5 after a quarter of a second.
        // The clamp keeps a long last frame from overshooting.
        UpdateCurrencyText(shownCurrency + amount * Clamp01(timer / CountUpSeconds));
        co_await NextFrame();
    }
    shownCurrency += amount;
    UpdateCurrencyText(shownCurrency);
}

void UiCurrency::UpdateCurrencyText(double value) {
    IconAnimation();
    std::string text = abbrivate ? AbbrivateNum(value) : FormatNumber(value, format ? "N0" : "#");
    if (text.empty()) text = "0";
    // A format of nothing but spaces is passed over. With "<sprite=0>{0}", a text of 250 becomes
    // "<sprite=0>250".
    if (useSpecialFormat && specialFormat.find_first_not_of(' ') != std::string::npos)
        text = fmt::format(fmt::runtime(specialFormat), text);
    currencyText->SetText(std::move(text));
}

void UiCurrency::IconAnimation() {
    // Each text update asks for a punch, so a quick run of them would keep restarting it.
    if (Time::Now() < nextPunchTime) return;
    nextPunchTime = Time::Now() + PunchCooldown;
    iconTween.Kill();
    // A punch killed halfway leaves the icon at an odd scale, and the next would start from there.
    icon->SetLocalScale(1);
    // The counter outlives the level, and must not be left swollen by a reload.
    iconTween = tween::PunchScale(icon, Vec3(0.2f), 0.2f, 0, 0).SetId("dontkill");
}

void UiCurrency::Appear(bool isInstant, float) {
    // Starts from nothing even if the counter was in view, while Disappear fades from the present
    // alpha. Both ignore the duration they are given.
    canvasGroup->alpha = 0;
    FadeTo(1, isInstant);
}

void UiCurrency::Disappear(bool isInstant, float) { FadeTo(0, isInstant); }

void UiCurrency::FadeTo(float alpha, bool isInstant) {
    if (isInstant)
        canvasGroup->alpha = alpha;
    else
        tween::Fade(canvasGroup, alpha, FadeSeconds);
}

void UiCurrency::OpenShopAndMoveSection() {
    UiShopPanelManager::Instance()->Open();
    UiShopPanelManager::Instance()->MoveToSection(sectionType);
}

// Credits an amount that no parcel holds. One that a parcel also delivers would be counted twice.
void UiCurrency::OnFlowCoinReach(double amount) { CurrencyManager::CurrencyAdd(amount, currencyType); }
