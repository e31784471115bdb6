#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class Text;
struct Sprite;

/// The reward for reaching the UFO at the end of the road: a limb, money, a slot and the next chapter.
class UiPopupEndLevelReach : public Component {
public:
    int moneyCount = 10000;
    Ref<CanvasGroup> cg;
    Ref<Image> ufoBackgroundImage;
    Ref<Text> limbLevelText, moneyCountText;
    Ref<Image> limbImage;
    /// One for each limb level.
    std::vector<std::shared_ptr<Sprite>> limbSprites;

    /// Raised a moment after the claim.
    Event<> OnClaim;

    void Show();
    void Hide();
    void HideUfoBackground();
    void OnClaimButtonClick();

private:
    Routine ShowSequence();
    Routine CloseSequence();

    int newLegLevel = 1;
    bool isClaimed = false;
};
