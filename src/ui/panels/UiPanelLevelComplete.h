#pragma once

#include "ui/panels/UiPanelBase.h"

class LevelEndBonusReward;
class StarsAnimation;
class UiPopupEndLevelReach;
class UiSpecialEventCompletePanel;
class UiSpecialEventFailPanel;

/// What follows a run: the stars, the reward of a UFO finish, the multiplier, and last the tap that leads on.
class UiPanelLevelComplete : public UiPanelBase {
public:
    Ref<GameObject> shine;
    Ref<StarsAnimation> starsAnimation;
    Ref<LevelEndBonusReward> levelEndBonusRewardPanel;
    Ref<UiSpecialEventCompletePanel> specialEventCompletePanel;
    Ref<UiSpecialEventFailPanel> specialEventFailPanel;
    Ref<CanvasGroup> tapToContinueCanvasGroup;
    /// One for each end-road level; the last serves all beyond.
    std::vector<Ref<UiPopupEndLevelReach>> endLevelReachPopups;

    void OnTapToContinueClick();

private:
    void OnAppearStart() override;
    void OnDisappearEnd() override;
    void ShowBonusLevelResult();
    void ShowEndRoadReward();
    void ShowEndLevelPanels();
    void FadeInTapToContinue();

    bool isTapToContinueClicked = false;
    Ref<UiPopupEndLevelReach> currentPopup;
};
