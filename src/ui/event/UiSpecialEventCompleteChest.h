#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class RectTransform;

/// The chest of a won event: it rattles, throws off its lid and shows the reward.
class UiSpecialEventCompleteChest : public Component {
public:
    Ref<RectTransform> chest, top, shine, reward;
    Ref<CanvasGroup> claimCg;

    void ResetChest();
    void OpenChest();

private:
    void Awake() override;
    Routine OpenRoutine();
    void RaiseReward();

    Vec2 topStart, rewardStart;
};
