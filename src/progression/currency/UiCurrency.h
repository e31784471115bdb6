#pragma once

#include <string>

#include "platform/tween/Tween.h"
#include "progression/currency/CurrencyParcel.h"
#include "ui/widgets/UiElement.h"

class Button;
class CanvasGroup;
class Text;
enum class SectionType;

enum class CurrencyPanelType {
    Regular,       ///< follows every change
    TotalCoin,     ///< shows the stored amount as it is when enabled
    LevelEndCoin,  ///< shows what has been credited in this session
};

enum class CurrencyAnimationType { Instant, Animated, Flow };

/// The counter of one currency, with its shortcut into the shop. Flying coins land on it.
class UiCurrency : public UiElement {
public:
    SectionType sectionType{};
    CurrencyPanelType panelType = CurrencyPanelType::Regular;
    CurrencyAnimationType animationType = CurrencyAnimationType::Flow;
    CurrencyType currencyType = CurrencyType::Money;
    bool abbrivate = false;
    bool format = false;
    bool useSpecialFormat = false;
    std::string specialFormat = "<sprite=0>{0}";
    Ref<Text> currencyText;
    Ref<GameObject> currencyFlowTarget;
    /// The parent of coins while they fly.
    Ref<GameObject> particleParent;
    Ref<GameObject> icon;
    Ref<Button> shopButton;
    Ref<CanvasGroup> shopIconCg;
    Ref<CanvasGroup> canvasGroup;

    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;

    void CreateCurrencyFlow(GameObject& sender, CurrencyParcel parcel, CurrencyFlowObjectType objectType);
    void UpdateCurrencyText(double value);
    void IconAnimation();
    void OpenShopAndMoveSection();
    void OnFlowCoinReach(double amount);

private:
    void OnEnable() override;
    void OnDisable() override;

    void ResetShopShortcut();
    void OnRunStarted();
    void OnCurrencyChange(Ref<GameObject> sender, double amount, CurrencyFlowObjectType objectType, CurrencyType type);
    void UpdateShownAmount(double amount);
    Routine CountUp(double amount);
    void FadeTo(float alpha, bool isInstant);

    RoutineHandle currentRoutine;
    double shownCurrency = 0;
    Tween iconTween;
    /// Game time before which the icon is not punched again.
    double nextPunchTime = 0;
};
