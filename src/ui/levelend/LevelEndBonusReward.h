#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/scene/GameObject.h"

class Button;
class CanvasGroup;
class MultiplierText;
class Text;
class UiUpgradeSkipItPart;

/// The level-end multiplier: a needle swings over zones, and a skip-it or a rewarded ad buys the one that it is stopped on.
class LevelEndBonusReward : public Component {
public:
    /// Seconds before the no-thanks button fades in.
    float noThanksShowDuration = 1;
    /// The needle's angles about z at the start and at the end of a sweep.
    Vec2 bonusIndicatorMinMaxRotate;
    /// Seconds for a sweep.
    float bonusIndicatorRotateTime = 1;
    /// Money for each flying coin, until there are `maxBonusFlowCount` of them.
    float bonusFlowValue = 10;
    int maxBonusFlowCount = 50;
    Ref<UiUpgradeSkipItPart> skipItPart;
    Ref<CanvasGroup> bonusRewardCg;
    Ref<GameObject> bonusIndicatorRoot;
    Ref<GameObject> skipItParent;
    Ref<GameObject> skipItTarget;
    Ref<Text> earnedText;
    std::vector<Ref<MultiplierText>> bonusTexts;
    /// Zone i lies between the angles i and i + 1.
    std::vector<float> bonusRanges;
    Ref<Button> rewardedButton;
    Ref<CanvasGroup> noThanksButtonCg;
    Ref<Text> claimAmountText;

    /// `onContinue` runs once the panel has gone.
    void Init(Action onContinue);
    void InstantHide();
    void OnRewardButtonClick();
    void OnNoThanksButtonClick();
    /// Pays a claim, however late its grant comes, and ends the offer.
    void OnRewardedGranted(float bonus);
    void OnRewardedFailed() { isRewardedClosed = true; }
    void OnRewardedAdClose() { isRewardedClosed = true; }

    /// The needle moves and the buttons work.
    bool IsSwinging() const { return state == State::Swinging; }
    /// That of the zone under the needle.
    float CurrentMultiplier() const;

private:
    enum class State { Hidden, Swinging, Claiming };

    Routine Run(Action onContinue);
    Routine AwaitReward();
    void PlaceNeedle(float seconds);
    int ZoneAt(float angle) const;
    void ChooseZone(int zone);
    float Bonus() const;
    /// What a grant of a claim made now does. It pays this zone, unless this showing has paid already.
    Action NewClaim();
    void RequestAd(Action onGrant);

    State state = State::Hidden;
    bool isRewardedClosed = false;
    int lastBonusIndex = 0;
    /// Whether the current showing has paid.
    std::shared_ptr<bool> isShowingPaid = std::make_shared<bool>(false);
};
