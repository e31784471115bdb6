/*
 * Shows the tutorial's text bubble and passes gestures on to the hand, turning world points into
 * canvas points on the way. One text routine runs at a time: a new text stops the last routine,
 * shrinks a visible bubble, swaps the words and pops it up again. `isVisible` is the state that
 * the bubble is heading for, which may be ahead of the screen. `Init` must have run before a text
 * is shown at the normal height.
 */
#include "progression/tutorial/TutorialUIManager.h"

#include "game/flow/GameManager.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "progression/tutorial/TutorialHand3D.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float PopTime = 0.3f;

TutorialHand3D& Hand() { return *TutorialUIManager::Instance()->tutorialHand; }

Tween Pop(GameObject& object, bool visible) {
    // An earlier tween on the same object would otherwise pull its scale the other way.
    tween::Kill(object);
    return tween::Scale(object, visible ? 1.f : 0.f, PopTime).SetEase(visible ? Ease::OutBack : Ease::InBack);
}

}  // namespace

void TutorialUIManager::OnEnable() {
    isReady = true;
    GameManager::OnGameSceneLoad.Add(this, &TutorialUIManager::OnGameSceneLoad);
}

void TutorialUIManager::OnDisable() {
    isReady = false;
    GameManager::OnGameSceneLoad.Remove(this);
}

// A lesson ends with its level, and the reload kills the tweens that would have cleared it away.
void TutorialUIManager::OnGameSceneLoad() {
    Init();
    tutorialHand->Hide();
}

void TutorialUIManager::Init() {
    // Read only once: `ShowText` moves the bubble, so a later reading could take the shooter
    // lesson's height for the normal one.
    if (!normalYPos) normalYPos = tutorialTextBg->GetRect().AnchoredPosition().y;
    // The routine and the tween end before the scale is set, or they could bring the bubble back.
    currentRoutine.Stop();
    tween::Kill(tutorialTextBg->Owner());
    tutorialTextBg->Owner().SetLocalScale(0);
    isVisible = false;
    Owner().SetActive(true);
}

void TutorialUIManager::ActivateTutorialUI() { Instance()->Init(); }

void TutorialUIManager::ShowText(std::string text, bool useNormalYPos) {
    TutorialUIManager& ui = *Instance();
    ui.tutorialTextBg->GetRect().SetAnchoredY(useNormalYPos ? ui.normalYPos.value() : ui.shooterTutorialYPos);
    ui.currentRoutine.Stop();
    ui.currentRoutine = ui.StartRoutine(ui.ChangeText(std::move(text)));
}

void TutorialUIManager::HideText() {
    // A routine still waiting in `ChangeText` would pop the bubble up again after it was hidden.
    Instance()->currentRoutine.Stop();
    Instance()->SetBubbleVisible(false);
}

Routine TutorialUIManager::ChangeText(std::string text) {
    if (isVisible) {
        SetBubbleVisible(false);
        // Lasts as long as the shrinking, so the words change while the bubble is at scale 0.
        co_await RealSeconds(PopTime);
    }
    tutorialText->SetText(std::move(text));
    SetBubbleVisible(true);
}

void TutorialUIManager::SetBubbleVisible(bool visible) {
    // Does nothing if the bubble is already heading there. Unscaled, because at the shooter
    // lesson's time scale of 0.1 the 0.3 s pop would take 3 s.
    if (std::exchange(isVisible, visible) != visible) Pop(tutorialTextBg->Owner(), visible).SetUnscaled();
}

void TutorialUIManager::HandTapMotionOn(Vec3 worldPoint) { HandTapMotionOn(UIManager::WorldToCanvas(worldPoint)); }
void TutorialUIManager::HandTapMotionOn(Vec2 canvasPoint) { Hand().StartTapMotion(canvasPoint); }
void TutorialUIManager::StopHandTapMotion() { Hand().StopTapMotion(); }
void TutorialUIManager::StopDragDropMotion() { Hand().StopDragDropMotion(); }
void TutorialUIManager::StartHandSwerveMotion() { Hand().StartSwerveMotion(); }
void TutorialUIManager::StopHandSwerveMotion() { Hand().StopSwerveMotion(); }
void TutorialUIManager::StartHandDragToAimMotion() { Hand().StartDragToAimMotion(); }
void TutorialUIManager::StopHandDragToAimMotion() { Hand().StopDragToAimMotion(); }
void TutorialUIManager::HandPinchMotion() { Hand().StartPinchMotion(); }
void TutorialUIManager::StopHandPinchMotion() { Hand().StopPinchMotion(); }

void TutorialUIManager::StartDragDropMotion(Vec3 fromWorldPoint, Vec3 toWorldPoint) {
    Hand().StartDragDropMotion(UIManager::WorldToCanvas(fromWorldPoint), UIManager::WorldToCanvas(toWorldPoint));
}

void TutorialUIManager::StartHandDragToRotateMotion() {
    Hand().StartDragToRotateMotion();
    Pop(Instance()->dragToRotateArrow->Owner(), true);
}

void TutorialUIManager::StopHandDragToRotateMotion() {
    Hand().StopDragToRotateMotion();
    Pop(Instance()->dragToRotateArrow->Owner(), false);
}
