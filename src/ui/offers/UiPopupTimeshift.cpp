/*
 * Plays the clock sequence, then saves the UFO as reached and asks for the next level. The panel
 * stays up across the change: Finish is hooked to the scene load just before the request, and it
 * stops the hands and hides the panel. Being disabled runs Finish as well, so it must bear running
 * twice.
 */
#include "ui/offers/UiPopupTimeshift.h"

#include "game/flow/GameManager.h"
#include "game/flow/SaveData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "ui/popups/UiPopupPanelManager.h"

namespace {

void Whirl(const Image& hand, float turnSeconds) {
    tween::LocalRotate(hand.Owner(), Vec3(0, 0, 360), turnSeconds, RotateMode::Beyond360)
        .SetRelative()
        .SetLoops(Tween::Forever, Loop::Incremental);
}

}  // namespace

void UiPopupTimeshift::Awake() {
    // The sequence changes both values, so the authored ones are kept for a later run to start
    // from.
    splashStartX = splashBackground->GetRect().AnchoredPosition().x;
    textSpacing = text->characterSpacing;
}

void UiPopupTimeshift::Show() {
    // It never hides, so left in the queue it would run again at every load.
    UiPopupPanelManager::Instance()->RemovePopUpQueue(this);
    UiPopupPanelBase::Show();
    if (!sequence.IsRunning()) sequence = StartRoutine(Play());
}

Routine UiPopupTimeshift::Play() {
    panelCg->alpha = 0;
    panelCg->blocksRaycasts = true;
    splashBackground->GetRect().SetAnchoredX(splashStartX);
    clockBg->Owner().SetLocalScale(0);
    text->color = Color::White.WithAlpha(0);
    Whirl(*hand1, hand1RotationTime);
    // With the first hand at 0.5 s a turn, this one takes 6 s, the ratio of a clock's minute and
    // hour hands.
    Whirl(*hand2, 12 * hand1RotationTime);

    co_await tween::Fade(panelCg, 1, fadeInTime).SetEase(Ease::OutSine);
    tween::AnchorMoveX(splashBackground->GetRect(), 0, splashCenterTime).SetEase(Ease::OutSine);
    // Waits for half the slide, so the clock starts to grow while the splash is still moving.
    co_await Seconds(splashCenterTime / 2);
    co_await tween::Scale(clockBg->Owner(), 1.f, clockAppearTime).SetEase(Ease::OutBack);
    tween::Value(text, 0, 1, textAppearTime, [this](float t) {
        text->characterSpacing = textSpacing * (1 - t);
        text->color = Color::White.WithAlpha(t);
    }).SetEase(Ease::InSine);
    // The text tween is not awaited, so by default its 0.8 s are part of these 1.8 s and the
    // finished text stands for 1 s.
    co_await Seconds(lastStayTime);

    SaveData::SetIsUfoReached(true);
    GameManager::OnGameSceneLoad.Add(this, &UiPopupTimeshift::Finish);
    GameManager::NextLevel();
}

void UiPopupTimeshift::Finish() {
    GameManager::OnGameSceneLoad.Remove(this);
    // Its parts may have gone first when the scene ends.
    if (!hand1 || !hand2 || !text || !panelCg) return;
    tween::Kill(hand1->Owner());
    tween::Kill(hand2->Owner());
    text->characterSpacing = textSpacing;
    panelCg->SetShown(false);
}
