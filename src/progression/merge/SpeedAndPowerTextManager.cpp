/*
 * Keeps the speed and power labels in step with the player's figures and marks each change with an
 * arrow, a scale pulse and a green or red tint. Appear shows the group and sets up the listeners
 * once; after that a stats event leads to RefreshTexts, which sends both figures through the same
 * update. The start of a run fades the group out, and the next Appear cancels that fade.
 */
#include "progression/merge/SpeedAndPowerTextManager.h"

#include "framework/wait/Wait.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Text.h"
#include "player/Player.h"
#include "progression/merge/AlienSlotManager.h"

namespace {

/// The labels show the alien's figures ten times as large, which reads better.
constexpr float ShownPerUnit = 10;

}  // namespace

void UiInfoArrow::Awake() {
    cg->alpha = 0;
    startY = rectTransform->AnchoredPosition().y;
}

void UiInfoArrow::PlayAnim(float duration) {
    yTween.Kill();
    // A replay may interrupt the last drift, so the arrow returns to its resting height, or the
    // new drift would start part of the way up.
    rectTransform->SetAnchoredY(startY);
    yTween = tween::AnchorMoveY(rectTransform, startY + yToAdd, duration).SetEase(Ease::OutSine);
    alphaTween.Kill();
    cg->alpha = 1;
    alphaTween = tween::Fade(cg, 0, duration).SetEase(Ease::OutSine);
}

void SpeedAndPowerTextManager::Appear(bool, float) {
    tween::Kill(cg);
    cg->alpha = 1;
    Init();
}

void SpeedAndPowerTextManager::Init() {
    if (std::exchange(isInitialized, true)) return;
    // Taken from the speed label but used as the resting colour of both.
    defaultColor = speedText->color;
    AlienSlotManager::OnRunStarted.Add(this, &SpeedAndPowerTextManager::OnRunStarted);
    AlienSlotManager::OnStatsUpdated.Add(this, &SpeedAndPowerTextManager::RefreshTexts);
    Wait::JustWait(this, 0.5f).OnComplete([this] { RefreshTexts(); });
}

void SpeedAndPowerTextManager::OnRunStarted() { tween::Fade(cg, 0, 0.5f); }

void SpeedAndPowerTextManager::RefreshTexts() {
    UpdateTextAndColor(Player::Instance()->TotalPower() * ShownPerUnit, currentPower, *powerText, true);
    UpdateTextAndColor(Player::Instance()->MovementSpeed() * ShownPerUnit, currentSpeed, *speedText, false);
}

void SpeedAndPowerTextManager::UpdateTextAndColor(float newValue, Shown& shown, Text& label, bool isPower) {
    // The stored value starts at 0, so a first refresh to 123 counts as a rise. The direction has
    // to be worked out before shown.value is overwritten below.
    if (!Approximately(newValue, shown.value)) {
        const bool isReduced = newValue < shown.value;
        const Ref<UiInfoArrow> upArrow = isPower ? powerUpArrow : speedUpArrow;
        const Ref<UiInfoArrow> downArrow = isPower ? powerDownArrow : speedDownArrow;
        (isReduced ? downArrow : upArrow)->PlayAnim(0.8f);
        AnimateTextChange(shown, label, isReduced, 0.2f);
        shown.value = newValue;
    }
    label.SetText(fmt::format("{}<size=80%><color=white>{}", RoundToInt(newValue), isPower ? "lbs" : "mph"));
}

void SpeedAndPowerTextManager::AnimateTextChange(Shown& shown, Text& label, bool isReduced, float animDuration) {
    // A yoyo ends where it began, so both pulses start from rest.
    shown.scaleTween.Kill();
    label.Owner().SetLocalScale(1);
    shown.scaleTween = tween::Scale(label.Owner(), 1.17f, animDuration).SetLoops(2, Loop::Yoyo);
    shown.colorTween.Kill();
    label.color = defaultColor;
    shown.colorTween = tween::Tint(label, isReduced ? Color::Red : Color::Green, animDuration).SetLoops(2, Loop::Yoyo);
}
