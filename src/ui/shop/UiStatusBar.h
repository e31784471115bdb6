#pragma once

#include "services/offers/PurchaseType.h"
#include "ui/shop/UiOfferWidget.h"

class CanvasGroup;
class RectTransform;
class Text;

/// The row of badges for what the player owns.
class UiStatusBar : public UiElement {
public:
    std::vector<Ref<UiElement>> statusElements;
    Ref<CanvasGroup> cg;

private:
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
};

/// Shown while the permanent mini alien is owned.
class UiStatusBarMiniAlien : public UiOfferWidget {
    void Awake() override;
    void Appear(bool isInstant, float duration) override;
};

/// Shows the money multiplier, once there is one.
class UiStatusBarMoneyMultiplier : public UiOfferWidget {
public:
    Ref<Text> txtMultiplier;

    void UpdateText();

private:
    void Awake() override;
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool, float) override { Close(); }
};

/// Counts a 24-hour ad removal down.
class UiStatusBarNoAds : public UiOfferWidget {
public:
    Ref<Text> timerText;
    Ref<RectTransform> rectTransform;
    /// For texts of three characters, and of two.
    float maxWidth = 0;
    float minWidth = 0;

    void TestWidthMax() { ShowTime("24h"); }
    void TestWidthMin() { ShowTime("2h"); }

    void Inspect(Inspector& inspector) override;

private:
    void Awake() override;
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool, float) override { isTimerActive = false; }
    void Update() override;
    void ShowTime(const std::string& text);
    void OnPurchaseSucceeded(PurchaseType type);

    bool isTimerActive = false;
};
