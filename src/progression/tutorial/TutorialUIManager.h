/*
 * Offers the bubble and the hand through static calls on the single instance, so a lesson needs no
 * reference to the scene object. Code that may run during teardown asks `IsReady` first, as the
 * calls go straight through the instance.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/Static.h"

class Image;
class Text;
class TutorialHand3D;

/// The tutorial's text bubble, and the front door to its pointing hand.
class TutorialUIManager : public MonoSingleton<TutorialUIManager> {
public:
    /// The bubble's anchored height in the shooter lesson.
    float shooterTutorialYPos = 0;
    Ref<TutorialHand3D> tutorialHand;
    Ref<Text> tutorialText;
    Ref<Image> tutorialTextBg;
    Ref<Image> dragToRotateArrow;

    static bool IsReady() { return isReady; }
    static void ActivateTutorialUI();
    static void ShowText(std::string text, bool useNormalYPos = true);
    static void HideText();

    static void HandTapMotionOn(Vec3 worldPoint);
    static void HandTapMotionOn(Vec2 canvasPoint);
    static void StopHandTapMotion();
    static void StartDragDropMotion(Vec3 fromWorldPoint, Vec3 toWorldPoint);
    static void StopDragDropMotion();
    static void StartHandSwerveMotion();
    static void StopHandSwerveMotion();
    static void StartHandDragToAimMotion();
    static void StopHandDragToAimMotion();
    static void HandPinchMotion();
    static void StopHandPinchMotion();
    static void StartHandDragToRotateMotion();
    static void StopHandDragToRotateMotion();

    void Init();
    // Turns true when the bubble starts to grow and false when it starts to shrink, not when the
    // tween ends.
    bool IsTextVisible() const { return isVisible; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ChangeText(std::string text);
    void SetBubbleVisible(bool visible);
    void OnGameSceneLoad();

    static inline Static<bool> isReady;
    bool isVisible = false;
    // The latest `ChangeText` run, kept so that a newer text, a hide or `Init` can stop it.
    RoutineHandle currentRoutine;
    // Empty until the first `Init`, then kept unchanged.
    std::optional<float> normalYPos;
};
