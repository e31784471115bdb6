#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Template.h"

class CanvasGroup;
class Text;
class UiSpecialEventCompleteChest;
class UiUpgradeSkipItPart;

/// What the level-complete panel shows after a bonus level has been played to its end.
class UiSpecialEventResultPanel : public Component {
public:
    Ref<CanvasGroup> cg;
    /// Called as the player leaves the panel, then cleared.
    Action OnContinue;

    /// Hides it at once.
    void Init();
    virtual void Show() = 0;

protected:
    /// Fades the panel out and hands over.
    void Continue();
};

/// The quests were met.
class UiSpecialEventCompletePanel : public UiSpecialEventResultPanel {
public:
    Ref<UiSpecialEventCompleteChest> chest;

    void Show() override;
    void OnClaimButtonClicked();
};

/// One quest on the failure panel, with a tick or a cross.
class UiSpecialEventFailInfo : public Component {
public:
    Ref<Text> specialEventFailInfoText;
    Ref<GameObject> doneIcon, failIcon;

    void Init(std::string info, bool isCompleted);
};

/// The quests were missed. A skip-it or an ad buys another try.
class UiSpecialEventFailPanel : public UiSpecialEventResultPanel {
public:
    Ref<CanvasGroup> loseItButtonCg;
    Ref<UiUpgradeSkipItPart> skipItPart;
    Template<UiSpecialEventFailInfo> failInfoTemplate;
    Ref<GameObject> failInfoParent;
    Ref<GameObject> skipItParent, skipItTarget;

    void Show() override;
    void OnTryAgainButtonClicked();
    void OnNoThanksButtonClicked();

private:
    Routine OfferNoThanks();
    void Retry();

    std::vector<Ref<UiSpecialEventFailInfo>> failInfos;
};
