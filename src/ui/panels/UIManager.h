#pragma once

#include "framework/MonoSingleton.h"

class CanvasScaler;
class ParticleSystem;
class TutorialUIManager;
class UiLoadingBlackout;
class UiPanelBase;
class UiPanelInGame;
enum class GameStates;

/// The root of the screen interface. It shows the panels of each game state, and maps between world, canvas and screen.
/// A canvas point is the world position of an object of the screen canvas.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// Markers on two corners of the canvas.
    Ref<GameObject> botLeftPoint;
    Ref<GameObject> topRightPoint;
    Ref<UiLoadingBlackout> loadingBlackout;
    Ref<CanvasScaler> canvasScaler;
    Ref<UiPanelInGame> ingamePanel;
    Ref<TutorialUIManager> tutorialUIManager;
    Ref<ParticleSystem> confettiRainbow;

    static void ShowLoading(Action onComplete = {}, bool isInstant = false);
    static void HideLoading(Action onComplete = {}, bool isInstant = false);

    /// These clamp to the screen's edges.
    static Vec2 WorldToCanvas(Vec3 worldPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 WorldToScreen(Vec3 worldPoint) { return CanvasToScreen(WorldToCanvas(worldPoint)); }
    static Vec3 CanvasToWorldPos(Vec2 canvasPoint, float distanceToCamera);
    /// Where the camera's ray through the point reaches that world z.
    static Vec3 CanvasToWorldPosAbsoluteZ(Vec2 canvasPoint, float absoluteZ);

    static void ShowTransformationText();
    static void ActivateMergeInfoText();
    static void PlayConfettiRainbow();

    void SwitchUI(GameStates state);
    const std::vector<Ref<UiPanelBase>>& ActivePanels() const { return activePanels; }

private:
    void Awake() override;
    /// Between the markers, as they lie now: a window can be resized.
    Rect CanvasArea() const;

    std::vector<Ref<UiPanelBase>> activePanels;
    std::vector<Ref<UiPanelBase>> allPanels;
};
