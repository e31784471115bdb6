/*
 * Fades the controls of the merge area in and out and decides whether the Move button may end the
 * phase. Move only sets IsEventFinished in the session data and closes the controls; it does not
 * start the run itself.
 */
#include "progression/merge/EventAreaButtons.h"

#include "framework/extensions/TarvoUiExtensions.h"
#include "game/flow/SessionData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "progression/merge/AlienSlotManager.h"
#include "progression/merge/DragDropSystem.h"
#include "progression/merge/UiMergeAreaInfo.h"
#include "progression/tutorial/TutorialManager.h"

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void EventAreaButtons::Move() {
    // A limb in the hand is missing from its slot, so it goes back before CanMove looks for an arm
    // and a leg.
    DragDropSystem::Instance()->ReturnHeldLimb();
    if (!AlienSlotManager::Instance()->CanMove()) return ShowCantMoveError();
    // In other tutorial steps the press is ignored without a message.
    if (!TutorialManager::Allows({TutorialStep::WaitForNextLevel, TutorialStep::WaitForNextLevel2})) return;
    SessionData::Instance()->IsEventFinished = true;
    mergeAreaInfo->Deactivate();
    Deactivate();
}

void EventAreaButtons::Activate() {
    for (Ref<CanvasGroup> group : {eventAreaPlayerCanvas, eventAreaFloorCanvas, buttonParentsCg})
        TKActivate(group, false, FadeSeconds);
}

// Only the buttons fade out; the two canvases stay visible and just stop taking input.
void EventAreaButtons::Deactivate() {
    TKDeactivate(buttonParentsCg, false, FadeSeconds);
    eventAreaPlayerCanvas->SetTakesInput(false);
    eventAreaFloorCanvas->SetTakesInput(false);
}

void EventAreaButtons::SetMoveButton() {
    AlienSlotManager::Instance()->CanMove() ? ActivateMoveButton() : DeactivateMoveButton();
}

void EventAreaButtons::ActivateMoveButton() {
    // Stops a fade still under way, so that two do not pull the alpha in opposite directions.
    tween::Kill(moveButtonCg);
    // Input comes only with full opacity, whereas DeactivateMoveButton takes it away at once.
    tween::Fade(moveButtonCg, 1, FadeSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] {
        moveButtonCg->SetTakesInput(true);
    });
}

void EventAreaButtons::DeactivateMoveButton() {
    tween::Kill(moveButtonCg);
    moveButtonCg->SetTakesInput(false);
    tween::Fade(moveButtonCg, 0, FadeSeconds).SetEase(Ease::OutSine);
}

void EventAreaButtons::ShowCantMoveError() { mergeAreaInfo->Show(); }
