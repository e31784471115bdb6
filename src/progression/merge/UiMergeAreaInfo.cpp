/*
 * Fades a warning text in and out on one canvas group, either briefly through a routine or
 * according to whether the alien can move, and hides it at once when a game scene loads.
 */
#include "progression/merge/UiMergeAreaInfo.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/overlay/Inspector.h"
#include "progression/merge/AlienSlotManager.h"

namespace {

void FadeTo(Ref<CanvasGroup> group, float alpha) {
    // The old fade goes first, or two fades would pull the same alpha to different targets.
    tween::Kill(group);
    tween::Fade(group, alpha, 0.5f).SetEase(Ease::OutSine);
}

}  // namespace

void UiMergeAreaInfo::OnEnable() {
    GameManager::OnGameSceneLoad.Add(this, [this] { cg->alpha = 0; });
}

void UiMergeAreaInfo::OnDisable() { GameManager::OnGameSceneLoad.Remove(this); }

void UiMergeAreaInfo::Show() {
    // Without the stop, an earlier call's routine would fade the text out too soon.
    mergeInfoTextRoutine.Stop();
    mergeInfoTextRoutine = StartRoutine(ShowBriefly());
}

Routine UiMergeAreaInfo::ShowBriefly() {
    ActivateMoveInfoText();
    co_await Seconds(1);
    DeactivateMoveInfoText();
}

void UiMergeAreaInfo::ActivateMoveInfoText() { FadeTo(cg, 1); }

void UiMergeAreaInfo::DeactivateMoveInfoText() { FadeTo(cg, 0); }

void UiMergeAreaInfo::SetMoveInfoText() { FadeTo(cg, AlienSlotManager::Instance()->CanMove() ? 0 : 1); }

void UiMergeAreaInfo::Inspect(Inspector& inspector) {
    if (inspector.Button("SetMoveInfoText")) SetMoveInfoText();
}
