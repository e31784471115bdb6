#pragma once

#include "ui/widgets/UiElement.h"

class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;

/// A short celebration of a popup's reward. Only the inspector plays one.
class UiPopupRewardPanel : public UiElement {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> claimButtonCg;

    void PlayTest();
    void OnClaimButtonClicked();
    void Inspect(Inspector& inspector) override;

private:
    /// Before the panel shows.
    virtual void Prepare() {}
    /// From the claim button's fade-in to the panel's fade-out.
    virtual Routine Celebrate() = 0;
    void Disappear(bool isInstant, float duration) override;
    Routine PlayRoutine();

    RoutineHandle playRoutine;
};

/// Sends a ripple over the screen.
class UiAdRemovalRewardPanel : public UiPopupRewardPanel {
public:
    Ref<GameObject> effectPoint;

private:
    Routine Celebrate() override;
};

class UiPopupNoAdsRewardPanel : public UiAdRemovalRewardPanel {};
class UiPopupNoAds24PurchaseRewardPanel : public UiAdRemovalRewardPanel {};

/// A level number that goes up by one when a spark reaches it.
class UiPopupArmGateRewardText : public Component {
public:
    float startY = 0;
    Ref<Text> levelText;
    Ref<RectTransform> trailParticleRect;
    Ref<ParticleSystem> trailParticle;
    Ref<ParticleSystem> blastParticle;

    void Init(int level);
    Routine PlayRoutine(bool isNext);

private:
    int targetLevel = 0;
};

/// Raises each step of an arm gate.
class UiPopupArmGateRewardPanel : public UiPopupRewardPanel {
public:
    std::vector<Ref<UiPopupArmGateRewardText>> levelTexts;

private:
    void Prepare() override;
    Routine Celebrate() override;
};

/// Shakes the multiplier up to its next step.
class UiPopupMoneyMultiplierRewardPanel : public UiPopupRewardPanel {
public:
    Ref<Text> multiplierText;

private:
    void Prepare() override;
    Routine Celebrate() override;
};
