/*
 * Switches panels as the game state changes and converts points between world, canvas and screen.
 * Awake subscribes SwitchUI to the state event and hides the panels, and activePanels then holds
 * those that belong to the current state. The conversions express a position as a share of the
 * area between two corner markers, so they need no canvas scale.
 */
#include "ui/panels/UIManager.h"

#include "framework/settings/SettingsManager.h"
#include "framework/startup/UiLoadingBlackout.h"
#include "game/flow/GameManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/device/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "progression/tutorial/TutorialUIManager.h"
#include "services/feedback/FeedbackManager.h"
#include "ui/hud/UiTransformationText.h"
#include "ui/panels/UiPanelInGame.h"

void UIManager::ShowLoading(Action onComplete, bool isInstant) {
    Instance()->loadingBlackout->FadeIn(std::move(onComplete), isInstant);
}

void UIManager::HideLoading(Action onComplete, bool isInstant) {
    Instance()->loadingBlackout->FadeOut(std::move(onComplete), isInstant);
}

Vec2 UIManager::WorldToCanvas(Vec3 worldPoint) {
    const Rect area = Instance()->CanvasArea();
    // The same share applies to screen and canvas: pixel 270 of 1080 is 0.25, and on a canvas from
    // -2 to 2 that gives x = -1.
    const Vec2 share = Vec2(Camera::Main()->WorldToScreenPoint(worldPoint)) / Screen::Size();
    return {Lerp(area.min.x, area.max.x, share.x), Lerp(area.min.y, area.max.y, share.y)};
}

Vec2 UIManager::CanvasToScreen(Vec2 canvasPoint) {
    const Rect area = Instance()->CanvasArea();
    return Vec2(InverseLerp(area.min.x, area.max.x, canvasPoint.x), InverseLerp(area.min.y, area.max.y, canvasPoint.y)) *
           Screen::Size();
}

Vec3 UIManager::CanvasToWorldPos(Vec2 canvasPoint, float distanceToCamera) {
    return Camera::Main()->ScreenToWorldPoint({CanvasToScreen(canvasPoint), distanceToCamera});
}

Vec3 UIManager::CanvasToWorldPosAbsoluteZ(Vec2 canvasPoint, float absoluteZ) {
    const Vec3 eye = Camera::Main()->Owner().Position();
    const Vec3 direction = Normalized(CanvasToWorldPos(canvasPoint, 1) - eye);
    // Stretches the ray until its z fits: from an eye at z -10 to z 0, a direction with z 0.8 is
    // scaled by 12.5. A ray parallel to that plane never meets it, so the eye is returned instead
    // of dividing by zero.
    return direction.z == 0 ? eye : eye + direction * ((absoluteZ - eye.z) / direction.z);
}

void UIManager::ShowTransformationText() { Instance()->ingamePanel->transformationText->Show(); }

void UIManager::ActivateMergeInfoText() { Instance()->ingamePanel->ActivateMergeInfoText(); }

void UIManager::PlayConfettiRainbow() {
    Instance()->confettiRainbow->Play();
    FeedbackManager::PlayConfetti();
}

void UIManager::SwitchUI(GameStates state) {
    float delay = 0;
    // Backwards, so that erasing an entry does not shift those still to be visited.
    for (size_t i = activePanels.size(); i-- > 0;) {
        if (activePanels[i]->AppearsIn(state)) continue;
        // New panels wait for the slowest to leave: with 0.5 and 0.8 seconds they start after 0.8.
        delay = std::max(delay, activePanels[i]->Disappear(0));
        activePanels.erase(activePanels.begin() + i);
    }
    for (Ref<UiPanelBase> panel : allPanels) {
        // A panel that serves both the old and the new state stays up without fading again.
        if (!panel->AppearsIn(state) || std::ranges::count(activePanels, panel.Get(), &Ref<UiPanelBase>::Get) > 0) continue;
        activePanels.push_back(panel);
        panel->Appear(delay);
    }
}

void UIManager::Awake() {
    MonoSingleton::Awake();
    if (SettingsManager::IsIpad()) canvasScaler->SetReferenceResolution(SettingsManager::IpadResolutionScaler());
    GameManager::OnGameStateChange.Add(this, &UIManager::SwitchUI);
    allPanels = GetComponentsInChildren<UiPanelBase>(true);
    for (Ref<UiPanelBase> panel : allPanels) panel->PutAway();
    tutorialUIManager->Init();
}

Rect UIManager::CanvasArea() const { return {botLeftPoint->Position(), topRightPoint->Position()}; }
